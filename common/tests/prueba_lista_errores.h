#pragma once
// A model test whose error list writes "Tessvo.log" into a folder of its own, removed afterwards.
// On top of any model fixture:
//
//   class MiPrueba : public PruebaListaErrores {};
//   class MiPrueba : public PruebaListaErroresSobre<OtraPruebaDeModelo> {};

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/fichero_log.h"
#include "common/tests/prueba_modelo.h"
#include "platform/ficheros.h"

// The messages of the bytes of a "Tessvo.log", in file order, each without its line end.
inline std::vector<std::string> MensajesDeLista(const std::string& fichero) {
    static constexpr std::string_view kCabecera = "**** LISTA DE ERRORES **** \r\n";
    std::vector<std::string> mensajes;
    const std::size_t cabecera = fichero.find(kCabecera);
    if (cabecera == std::string::npos) {
        return mensajes;
    }
    std::size_t inicio = cabecera + kCabecera.size();
    for (std::size_t fin = fichero.find("\r\n", inicio); fin != std::string::npos;
         fin = fichero.find("\r\n", inicio)) {
        mensajes.push_back(fichero.substr(inicio, fin - inicio));
        inicio = fin + 2;
    }
    return mensajes;
}

template <typename Prueba>
class PruebaListaErroresSobre : public Prueba {
  protected:
    void SetUp() override {
        Prueba::SetUp();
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
        Prueba::TearDown();
        std::filesystem::remove_all(carpeta_);
    }

    // The file's bytes; "<sin fichero>" while there is none.
    std::string Fichero() const {
        return plataforma::LeerFichero(carpeta_ / "Tessvo.log").value_or("<sin fichero>");
    }

    // The file's messages, in file order, each without its line end; none while there is no file.
    std::vector<std::string> MensajesDeLaLista() const { return MensajesDeLista(Fichero()); }

    std::filesystem::path carpeta_;
};

using PruebaListaErrores = PruebaListaErroresSobre<PruebaModelo>;
