#pragma once
// What the import benchmarks share: the shipped sample project's BDL text and the program's
// state before an import (kinds registered, the documents folder known, messages recorded, a
// scene installed: the recording one unless another is given).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/escena_registrada.h"
#include "common/fichero_log.h"
#include "common/mensajes_aerovia.h"
#include "common/singletons.h"
#include "geometry/principal/tests/registro_tipos.h"
#include "library/registro.h"
#include "platform/ajustes.h"
#include "platform/mensajes.h"

namespace banco {

inline std::string TextoMuestra() {
    const auto ruta = std::filesystem::path(AT_DATA_DIR) / "obra" / "Proyectos" /
                      "Vivienda-Burgos" / "NewBDL_UMZ.INP";
    std::ifstream entrada(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

struct Programa {
    explicit Programa(EscenaEdificio* escenaPropia = nullptr) {
        singletons::LiberarTodos();
        Registro::PonerEntorno(
            {[] {
                 return plataforma::Ajustes::DeTexto(
                     std::string("[") + Registro::kClaveCarpetasShell +
                     "]\nPersonal=" + std::filesystem::temp_directory_path().string() + "\n");
             },
             &mensajes, [](int) { std::abort(); }});
        RegistrarTiposDelPrograma();
        PonerMensajesAerovia(&mensajes);
        PonerEscenaActual(escenaPropia != nullptr ? escenaPropia : &escena);
    }
    ~Programa() { singletons::LiberarTodos(); }
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    plataforma::MensajesRegistrados mensajes;
    EscenaRegistrada escena;
};

// The error list writes "Tessvo.log" into the system's temporary folder, as the program writes
// it into its own; call after each `Programa` is made (it forgets the folder).
inline void ListaDeErroresEnCarpetaTemporal() {
    FicheroLog::PonerRutaTemporal(
        [](std::string_view nombre) { return std::filesystem::temp_directory_path() / nombre; });
}

}  // namespace banco
