#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/testing/TestPaths.h"
#include "text/LocalizationSystem.h"

// Content folders of its own, so `Serve` decides what the resource "localization" holds; the real
// folders and language come back afterwards.
class LocalizationFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = engine::TestPaths::MakeTempDir("eh-localization");
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "assets");
        _data = engine::Resources::DataRoot();
        _assets = engine::Resources::AssetsRoot();
        _language = engine::SystemLanguage::Get();
        engine::Resources::SetContent(dir / "data", dir / "assets");
        LocalizationSystem::Unload();
    }
    void TearDown() override {
        engine::Resources::SetContent(_data, _assets);
        engine::SystemLanguage::Set(_language);
        LocalizationSystem::Unload();
        std::filesystem::remove_all(dir);
    }
    // The table's text, or no table at all.
    void Serve(const std::optional<std::string>& text) {
        const auto path = dir / "assets" / "localization.csv";
        if (!text) {
            std::filesystem::remove(path);
            return;
        }
        std::ofstream(path, std::ios::binary) << *text;
    }

    std::filesystem::path dir;

  private:
    std::filesystem::path _data, _assets;
    std::string _language;
};
