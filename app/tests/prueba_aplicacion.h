#pragma once
// Fixture of the application's tests: a fresh copy of the shipped sample project (the host's
// "obra" folder with its project and temporary folders), the command line naming its XML file,
// the documents folder in the settings, the program's start-up installations and a recording
// scene. The test binary's folder holds the shipped library folder, as the program's does.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/arranque_programa.h"
#include "common/escena_registrada.h"
#include "common/tests/prueba_modelo.h"
#include "library/registro.h"
#include "platform/ajustes.h"
#include "platform/ficheros.h"
#include "platform/linea_comandos.h"

struct SalidaDelPrograma {
    int codigo;
};

template <typename Base>
class PruebaAplicacionSobre : public PruebaModeloSobre<Base> {
  protected:
    void SetUp() override {
        PruebaModeloSobre<Base>::SetUp();
        const auto* caso = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string nombre = std::string(caso->test_suite_name()) + "_" + caso->name();
        std::replace(nombre.begin(), nombre.end(), '/', '_');
        raiz_ = std::filesystem::temp_directory_path() /
                ("aplicacion_" + std::to_string(::getpid()) + "_" + nombre);
        std::filesystem::remove_all(raiz_);
        std::filesystem::create_directories(raiz_);
        std::filesystem::copy(std::filesystem::path(AT_DATA_DIR) / "obra", raiz_ / "obra",
                              std::filesystem::copy_options::recursive);
        Registro::PonerEntorno(
            {[this] {
                 return plataforma::Ajustes::DeTexto(std::string("[") +
                                                     Registro::kClaveCarpetasShell +
                                                     "]\nPersonal=" + raiz_.string() + "\n");
             },
             &this->mensajes_, [](int codigo) { throw SalidaDelPrograma{codigo}; }});
        plataforma::FijarLineaComandos(Xml().string());
        PrepararPrograma();
        PonerEscenaActual(&escena_);
    }

    void TearDown() override {
        PruebaModeloSobre<Base>::TearDown();
        plataforma::FijarLineaComandos("");
        std::filesystem::remove_all(raiz_);
    }

    std::filesystem::path CarpetaProyecto() const {
        return raiz_ / "obra" / "Proyectos" / "Vivienda-Burgos";
    }
    std::filesystem::path Xml() const { return CarpetaProyecto() / "Vivienda-Burgos.xml"; }
    std::filesystem::path Temporales() const { return raiz_ / "obra" / "Temporales"; }

    static std::string Leer(const std::filesystem::path& ruta) {
        return plataforma::LeerFichero(ruta).value_or("<no existe>");
    }

    std::filesystem::path raiz_;
    EscenaRegistrada escena_;
};

using PruebaAplicacion = PruebaAplicacionSobre<::testing::Test>;
template <typename Caso>
using PruebaAplicacionCon = PruebaAplicacionSobre<::testing::TestWithParam<Caso>>;
