#pragma once
// A fresh folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quorvane {

class TempFolder {
  public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _path =
            std::filesystem::temp_directory_path() / (std::string("quorvane-") + test->test_suite_name() +
                                                      "-" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    std::string Path(const std::string& name = {}) const {
        return name.empty() ? _path.string() : (_path / name).string();
    }
    // Writes a file below the folder, with the folders it lies in.
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name) << text;
    }

  private:
    std::filesystem::path _path;
};

}  // namespace quorvane
