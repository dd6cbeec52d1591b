// Test support for the Win32 suites: a fresh folder of Wine's temporary
// folder as the current directory during each test, removed afterwards
// (retried for a while: a program a test started may still be ending), and
// the folder of the test program, where the helper program is built.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tavlotest {

inline std::filesystem::path dossierdutest() {
  wchar_t tampon[MAX_PATH * 4];
  GetModuleFileNameW(nullptr, tampon, MAX_PATH * 4);
  return std::filesystem::path(tampon).parent_path();
}

class DossierCourant : public ::testing::Test {
protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    avant_ = fs::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier_ = fs::temp_directory_path() / ("tavlo-" + std::string(info->name()) + "-" +
                                            std::to_string(GetCurrentProcessId()));
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    fs::current_path(dossier_);
  }
  void TearDown() override {
    namespace fs = std::filesystem;
    fs::current_path(avant_);
    std::error_code ec;
    for (int i = 0; i < 50 && fs::exists(dossier_, ec); ++i) {
      fs::remove_all(dossier_, ec);
      if (fs::exists(dossier_, ec)) Sleep(100);
    }
  }

  std::filesystem::path avant_, dossier_;
};

}  // namespace tavlotest
