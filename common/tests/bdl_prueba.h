#pragma once
// Helpers shared by the BDL reader tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

#include "common/leer_bdl.h"

namespace prueba_bdl {

// What the engine's fatal hook throws in these tests.
struct FatalMotor : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline OpcionesLector Opciones(VarianteLector variante) {
    OpcionesLector opciones;
    opciones.variante = variante;
    if (variante == VarianteLector::Termadex) {
        opciones.fatal = [](const std::string& mensaje) { throw FatalMotor(mensaje); };
    }
    return opciones;
}

inline std::unique_ptr<LeerBDL> Lector(std::string_view texto,
                                       VarianteLector variante = VarianteLector::Aerovia) {
    return LeerBDL::CrearDeTexto(texto, Opciones(variante));
}

// The text after a first comment line, so that no key of the text stands at offset 0: an
// occurrence there reads as absent, by the look-up's contract.
inline std::string TrasComentario(std::string_view texto) {
    return "$\n" + std::string(texto);
}

inline std::unique_ptr<LeerBDL> LectorValores(std::string_view texto,
                                              VarianteLector variante = VarianteLector::Aerovia) {
    return Lector(TrasComentario(texto), variante);
}

inline std::string Texto(const LeerBDL& lector) {
    return lector.Contenido() != nullptr ? *lector.Contenido() : std::string("<sin texto>");
}

inline const char* Nombre(VarianteLector variante) {
    return variante == VarianteLector::Aerovia ? "Aerovia" : "Termadex";
}

// The loading rules written out once more, independently of the reader: every line end gets a
// blank on both sides, and a blank after a blank is dropped unless it is the one put before a
// line end.
inline std::string NormalizarReferencia(std::string_view entrada) {
    std::string salida;
    for (char c : entrada) {
        if (c == '\r' || c == '\n') {
            salida += ' ';
            salida += c;
            salida += ' ';
        } else if (c == ' ') {
            if (salida.empty() || salida.back() != ' ') {
                salida += ' ';
            }
        } else {
            salida += c;
        }
    }
    return salida;
}

// A scratch folder per test, removed afterwards.
class CarpetaTemporal {
  public:
    CarpetaTemporal() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string nombre = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : nombre) {
            if (c == '/') {
                c = '_';
            }
        }
        ruta_ = std::filesystem::temp_directory_path() /
                ("at_bdl_" + std::to_string(::getpid()) + "_" + nombre);
        std::filesystem::remove_all(ruta_);
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    std::filesystem::path Escribir(const std::string& nombre, const std::string& bytes) const {
        const auto ruta = ruta_ / nombre;
        std::ofstream f(ruta, std::ios::binary);
        f << bytes;
        return ruta;
    }
    const std::filesystem::path& Ruta() const { return ruta_; }

  private:
    std::filesystem::path ruta_;
};

}  // namespace prueba_bdl
