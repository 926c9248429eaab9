// emberhollow-save: inspect and repair save files.
//   emberhollow-save dump FILE         the record as JSON on standard output
//   emberhollow-save make FILE < JSON  writes the record described by the JSON
// Any fault prints one line naming it and exits 1; nothing is written then.
#include <cstdio>
#include <string>
#include <vector>

#include "core/RecordJson.h"
#include "core/SaveManager.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileAccess.h"

namespace {

// 64 MiB, far above the record limit, because the same record takes more room as JSON text.
constexpr size_t kMaxJsonBytes = 64u << 20;

// Returns 2, which tells a wrong command line apart from the 1 of a fault.
int Usage() {
    std::fprintf(stderr,
                 "usage: emberhollow-save dump FILE\n"
                 "       emberhollow-save make FILE < JSON\n");
    return 2;
}

// Returns the exit code so that callers can report and leave in one statement.
int Fault(const std::string& message) {
    std::fprintf(stderr, "emberhollow-save: %s\n", message.c_str());
    return 1;
}

// The whole record is converted before the first byte is printed, so a malformed file leaves
// standard output empty.
int Dump(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string error;
    switch (engine::FileAccess::Read(path, SaveManager::kMaxRecordBytes, bytes, error)) {
        case engine::FileAccess::ReadStatus::Ok:
            break;
        case engine::FileAccess::ReadStatus::Missing:
            return Fault(path + ": no such file");
        case engine::FileAccess::ReadStatus::TooLarge:
            return Fault(path + ": bad stream: larger than 1 MiB");
        case engine::FileAccess::ReadStatus::Failed:
            return Fault(error);
    }
    std::string json;
    if (!RecordJson::StreamToJson(bytes, json, error)) return Fault(path + ": " + error);
    std::fwrite(json.data(), 1, json.size(), stdout);
    // Flushing here, while the exit code can still change, turns a failure to push out the
    // buffered text into a fault.
    return std::fflush(stdout) == 0 ? 0 : Fault("cannot write the output");
}

// Reads and converts all the input before touching the file, so bad JSON leaves an existing save
// as it was.
int Make(const std::string& path) {
    std::string json;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        json.append(buffer, n);
        // Checked after every chunk, so the text never grows more than one buffer past the limit.
        if (json.size() > kMaxJsonBytes) return Fault("input too large");
    }
    // fread returns 0 at the end and on an error alike; only this test tells them apart.
    if (std::ferror(stdin)) return Fault("cannot read the input");
    std::vector<uint8_t> stream;
    std::string error;
    if (!RecordJson::JsonToStream(json, stream, error)) return Fault(error);
    // A view with an explicit length, since the stream may contain zero bytes. It borrows from the
    // stream, which must outlive the write.
    const std::string_view data(reinterpret_cast<const char*>(stream.data()), stream.size());
    if (!engine::AtomicFile::Write(path, data, &error)) return Fault(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const std::string command = argv[1];
    if (command == "dump") return Dump(argv[2]);
    if (command == "make") return Make(argv[2]);
    return Usage();
}
