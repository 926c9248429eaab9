/*
 * Registers the probe components and the token asset kind so data can name them by type, and
 * implements the scratch folder, which creates its directory on construction and deletes it on
 * destruction.
 */
#include "Probes.h"

#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/testing/TestPaths.h"

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(Marker);
REGISTER_ASSET_KIND(Token);

std::vector<std::string> Probe::destroyed;

DataFolder::DataFolder() : _root(engine::TestPaths::MakeTempDir("eh-data")) {}

DataFolder::~DataFolder() {
    // The error_code overload keeps a failed delete from throwing out of the destructor, which
    // would end the test run.
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
}

std::filesystem::path DataFolder::Write(const std::string& relativePath, const std::string& text) const {
    const std::filesystem::path p = _root / relativePath;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
}
