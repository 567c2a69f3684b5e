#pragma once
// A model test whose error list writes "Tessvo.log" into a folder of its own, removed afterwards.
// On top of any model fixture:
//
//   class MiPrueba : public PruebaListaErrores {};
//   class MiPrueba : public PruebaListaErroresSobre<OtraPruebaDeModelo> {};

#include <unistd.h>

#include <algorithm>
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

// The status lines of the bytes of a "Tessvo.log" ("PLANTA    =") that say "bien" above a finding
// of their category: one listed under its kind's prefix ("PLANTA: "), or one that names an element
// of it by its BDL header ("\"P1\" = FLOOR", "\"T\" = TROMBE-WALL"). Empty when the header and the
// list agree.
inline std::vector<std::string> CategoriasSinMarcar(const std::string& fichero) {
    struct Categoria {
        std::string_view linea;
        std::string_view prefijo;
        std::vector<std::string_view> palabras;
    };
    const Categoria kCategorias[] = {
        {"EDIFICIO  =", "EDIFICIO: ", {"BUILD-PARAMETERS"}},
        {"PLANTA    =", "PLANTA: ", {"FLOOR"}},
        {"ESPACIO   =", "ESPACIO: ", {"SPACE"}},
        {"MUROEXT   =", "MURO EXTERIOR: ", {"EXTERIOR-WALL"}},
        {"MUROINT   =", "MURO INTERIOR: ", {"INTERIOR-WALL"}},
        {"MUROCT    =", "MURO CONT TER: ", {"UNDERGROUND-WALL"}},
        {"MUROTR    =", "", {"TROMBE-WALL"}},
        {"VENTANA   =", "VENTANA: ", {"WINDOW"}},
        {"HUECO     =", "HUECO: ", {"GAP"}},
        {"CONDICION =", "CONDICI\xD3N OPERACI\xD3N: ", {"SPACE-CONDITIONS", "SYSTEM-CONDITIONS"}},
    };
    // A header names the keyword whole: `" = FLOOR` followed by no letter, digit or hyphen.
    const auto nombra = [](std::string_view mensaje, std::string_view palabra) {
        const std::string buscada = "\" = " + std::string(palabra);
        for (std::size_t i = mensaje.find(buscada); i != std::string_view::npos;
             i = mensaje.find(buscada, i + 1)) {
            const std::size_t fin = i + buscada.size();
            const char c = fin < mensaje.size() ? mensaje[fin] : ' ';
            if (!(c == '-' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                  (c >= '0' && c <= '9'))) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> sinMarcar;
    const std::vector<std::string> mensajes = MensajesDeLista(fichero);
    for (const Categoria& c : kCategorias) {
        if (fichero.find(std::string(c.linea) + "bien\r\n") == std::string::npos) {
            continue;
        }
        for (const std::string& mensaje : mensajes) {
            const bool suyo = (!c.prefijo.empty() && mensaje.starts_with(c.prefijo)) ||
                              std::ranges::any_of(c.palabras, [&](std::string_view p) {
                                  return nombra(mensaje, p);
                              });
            if (suyo) {
                sinMarcar.emplace_back(c.linea);
                break;
            }
        }
    }
    return sinMarcar;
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
