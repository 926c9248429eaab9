/*
 * Sets the text once at start, as "v", the version, a dot and the commit; an object without a Text
 * is left alone.
 */
#include "core/VersionLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/BuildInfo.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(VersionLabel);

void VersionLabel::Start() {
    if (auto* text = gameObject().GetComponent<engine::ui::Text>())
        text->text = std::string("v") + engine::BuildInfo::Version() + " · " + engine::BuildInfo::Commit();
}
