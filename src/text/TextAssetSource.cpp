/*
 * Load hands the name to an installed loader if there is one, otherwise to the folder reader. The
 * folder and the loader live in function-local statics, so a setter affects every Load that
 * follows it.
 */
#include "text/TextAssetSource.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = std::filesystem::path(EH_SOURCE_DIR) / "assets";
    return folder;
}

TextAssetSource::Loader& CustomLoader() {
    static TextAssetSource::Loader loader;
    return loader;
}

std::optional<std::string> ReadFromFolder(const std::string& name, std::string& error) {
    const std::filesystem::path folder = Folder();
    // The order sets priority: the first regular file wins, and failing to open it ends the search
    // instead of trying the next extension.
    for (const char* extension : {".csv", ".txt", ""}) {
        const std::filesystem::path path = folder / (name + extension);
        std::error_code ec;
        // With the error_code overload a failed check does not throw; the path just counts as
        // absent.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot open " + path.string();
            return std::nullopt;
        }
        std::ostringstream text;
        // Inserting an empty buffer would set failbit on `text`, so an empty file skips it and
        // loads as an empty string.
        if (in.peek() != std::char_traits<char>::eof()) text << in.rdbuf();
        if (in.bad()) {
            error = "cannot read " + path.string();
            return std::nullopt;
        }
        return text.str();
    }
    error = "no file " + (folder / (name + ".csv")).string();
    return std::nullopt;
}

}  // namespace

void TextAssetSource::SetFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

void TextAssetSource::SetLoader(Loader loader) {
    CustomLoader() = std::move(loader);
}

std::optional<std::string> TextAssetSource::Load(const std::string& name, std::string& error) {
    if (CustomLoader()) return CustomLoader()(name, error);
    return ReadFromFolder(name, error);
}
