/*
 * Shows its object when CrashGuard has a pending crash report and hides it when there is none.
 */
#include "core/CrashNotice.h"

#include <filesystem>

#include "engine/core/FieldIO.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/CrashGuard.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(CrashNotice);

void CrashNotice::Fields(engine::FieldVisitor& v) {
    v("reportFile", reportFile);
}

void CrashNotice::Start() {
    const std::filesystem::path report = engine::CrashGuard::PendingReport();
    if (report.empty()) {
        gameObject().SetActive(false);
        return;
    }
    if (reportFile) reportFile->text = report.string();
    gameObject().SetActive(true);
    // Marked once the notice is up, so that the next start does not show the same report.
    engine::CrashGuard::MarkNoticed(report);
}
