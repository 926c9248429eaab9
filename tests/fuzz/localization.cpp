// Any text given as the localization table must parse without a crash, and the split must only cut at
// commas: the fields joined with commas give the line back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "text/CSVloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    CSVloader loader;
    loader.csvFile.assign(reinterpret_cast<const char*>(data), size);
    for (std::string_view line : loader.Lines()) {
        const auto fields = CSVloader::SplitLine(line);
        std::string joined(fields[0]);
        for (size_t i = 1; i < fields.size(); ++i) joined.append(",").append(fields[i]);
        if (joined != line) std::abort();
    }
    for (const char* language : {"en", "ru"}) {
        if (auto dictionary = loader.GetDictionaryValues(language)) {
            for (const auto& [key, text] : *dictionary) {
                if (key.find('"') != std::string::npos || text.find('"') != std::string::npos) std::abort();
            }
        }
    }
    return 0;
}
