#pragma once
// A fresh folder per test case under the system's temporary folder, removed afterwards.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

inline std::filesystem::path CarpetaDelCaso() {
    const auto* caso = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nombre = std::string(caso->test_suite_name()) + "_" + caso->name();
    for (char& c : nombre) {
        if (c == '/') {
            c = '_';
        }
    }
    const auto carpeta = std::filesystem::temp_directory_path() /
                         ("ventilacion_" + std::to_string(getpid()) + "_" + nombre);
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    return carpeta;
}
