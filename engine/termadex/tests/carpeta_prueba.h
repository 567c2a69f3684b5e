#pragma once
// What the program's end-to-end tests share: a scratch folder of each test's own, and the shipped
// limits, defaults and catalogue in a folder of it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace carpeta_prueba {

// An empty folder under the system's temporary one, named after the prefix, the process and the
// running test ("/" made "_"); whatever an earlier run left there is gone.
inline std::filesystem::path Nueva(std::string_view prefijo) {
    std::string prueba = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(prueba.begin(), prueba.end(), '/', '_');
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() /
        (std::string(prefijo) + std::to_string(::getpid()) + "_" + prueba);
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    return carpeta;
}

// The shipped "tablas.lim", "defectos.inp" and "BDCatalogo.bdc" copied into `destino`, made if
// it is missing.
inline void CopiarBibliotecas(const std::filesystem::path& destino) {
    std::filesystem::create_directories(destino);
    const std::filesystem::path datos(AT_DATA_DIR);
    for (const char* f : {"tablas.lim", "defectos.inp", "BDCatalogo.bdc"}) {
        std::filesystem::copy_file(datos / f, destino / f);
    }
}

}  // namespace carpeta_prueba
