#pragma once
// Fixture of the general-data tests: the model fixture with the folder service available, its
// documents folder (the image folder) a fresh temporary folder of the case's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/tests/prueba_modelo.h"
#include "library/registro.h"
#include "library/tests/ayudas_prueba.h"
#include "platform/ajustes.h"
#include "platform/codificacion.h"
#include "platform/linea_comandos.h"

template <typename Base>
class PruebaGeneralesSobre : public PruebaModeloSobre<Base> {
  protected:
    void SetUp() override {
        PruebaModeloSobre<Base>::SetUp();
        std::random_device azar;
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("generaldata-" + std::to_string(azar()) + std::to_string(azar()));
        std::filesystem::create_directories(Imagenes());
        plataforma::FijarLineaComandos("");
        Registro::PonerEntorno(
            {[documentos = Imagenes().string()] {
                 return plataforma::Ajustes::DeTexto(
                     "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer"
                     "\\Shell Folders]\nPersonal=" +
                     documentos + "\n");
             },
             &this->mensajes_, [](int) { throw std::runtime_error("sin carpeta de documentos"); }});
    }

    void TearDown() override {
        PruebaModeloSobre<Base>::TearDown();
        std::filesystem::remove_all(carpeta_);
    }

    // The image folder (the user's documents folder).
    std::filesystem::path Imagenes() const { return carpeta_ / "Documentos"; }
    // A folder of the case's own beside it.
    std::filesystem::path Carpeta() const { return carpeta_; }

    std::filesystem::path carpeta_;
};

using PruebaGenerales = PruebaGeneralesSobre<::testing::Test>;
template <typename Caso>
using PruebaGeneralesCon = PruebaGeneralesSobre<::testing::TestWithParam<Caso>>;

// A value as the files hold it, from its UTF-8 spelling.
inline std::string Cp(std::string_view utf8) {
    return plataforma::Cp1252DesdeUtf8(utf8);
}
