/*
 * Passes screenshot requests on to one process-wide capture function. SetCapture must install it
 * before Take can succeed; Take fills in a missing size and supplies a reason on failure.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/platform/Application.h"

namespace engine {
namespace {
ScreenCapture::Capture& Installed() {
    static auto* capture = new ScreenCapture::Capture();
    return *capture;
}
}  // namespace

ScreenCapture::Capture ScreenCapture::SetCapture(Capture capture) {
    // The swap leaves the former function in the parameter, ready to be returned.
    std::swap(Installed(), capture);
    return capture;
}

bool ScreenCapture::Available() {
    return static_cast<bool>(Installed());
}

bool ScreenCapture::Take(const std::filesystem::path& path, int width, int height, std::string* error) {
    if (!Installed()) {
        if (error) *error = "no renderer can take screenshots in this build";
        return false;
    }
    // Each side falls back alone: 800 by 0 keeps the width and takes the window's height.
    if (width <= 0) width = Application::windowWidth;
    if (height <= 0) height = Application::windowHeight;
    std::string why;
    if (Installed()(path, width, height, &why)) return true;
    if (error) *error = why.empty() ? "the screenshot " + path.string() + " failed" : why;
    return false;
}

}  // namespace engine
