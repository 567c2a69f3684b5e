#pragma once
// A model test whose error list writes "Tessvo.log" into a folder of its own, removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/fichero_log.h"
#include "common/tests/prueba_modelo.h"
#include "platform/ficheros.h"

class PruebaListaErrores : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        carpeta_ = std::filesystem::temp_directory_path() /
                   (std::string("lista_errores_") + prueba->test_suite_name() + "_" +
                    prueba->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
        FicheroLog::PonerRutaTemporal(
            [this](std::string_view nombre) { return carpeta_ / nombre; });
    }

    void TearDown() override {
        PruebaModelo::TearDown();
        std::filesystem::remove_all(carpeta_);
    }

    // The file's bytes; "<sin fichero>" while there is none.
    std::string Fichero() const {
        return plataforma::LeerFichero(carpeta_ / "Tessvo.log").value_or("<sin fichero>");
    }

    std::filesystem::path carpeta_;
};
