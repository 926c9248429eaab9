#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/LocalizationSystem.h"
#include "text/TextAssetSource.h"

// Serves `table` as the resource "localization" and counts the loads; restores the real table after.
class LocalizationFixture : public ::testing::Test {
  protected:
    void SetUp() override { LocalizationSystem::Unload(); }
    void TearDown() override {
        TextAssetSource::SetLoader({});
        LocalizationSystem::SetSystemLanguage("");
        LocalizationSystem::Unload();
    }
    void Serve(std::optional<std::string> text) {
        table = std::move(text);
        TextAssetSource::SetLoader(
            [this](const std::string& name, std::string& error) -> std::optional<std::string> {
                ++loads;
                if (name != "localization" || !table) {
                    error = "not found";
                    return std::nullopt;
                }
                return table;
            });
    }

    std::optional<std::string> table;
    int loads = 0;
};
