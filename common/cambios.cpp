/*
 * Holds flags that callers set and read by display name, in two objects each created on first use.
 * In Cambios, setting one flag can alter another, so changes by name go through PonerLogico;
 * reading BDL sets the flags directly through LeerPar, and writing reduces each pair to one SI or
 * NO through SiNo. Cambios2 takes no part in the BDL text.
 */
#include "common/cambios.h"

#include <memory>
#include <string>

#include "common/leer_bdl.h"
#include "common/singletons.h"

namespace {

constexpr std::string_view kCambios = "Cambios";
constexpr std::string_view kCalculado = "Calculado";
constexpr std::string_view kCambiosVantora = "Cambios Vantora";
constexpr std::string_view kCalculadoVantora = "Calculado Vantora";

// The holder is a local static built on first use, so Instancia and LiberarInstancia share one
// pointer whatever order the program's statics start in.
std::unique_ptr<Cambios>& UnicoCambios() {
    static std::unique_ptr<Cambios> unico;
    return unico;
}

std::unique_ptr<Cambios2>& UnicoCambios2() {
    static std::unique_ptr<Cambios2> unico;
    return unico;
}

void LiberarCambios2() {
    UnicoCambios2().reset();
}

// A pair read from its key: "SI" is changed, anything else unchanged and calculated.
void LeerPar(const LeerBDL& lector, std::string_view clave, bool& cambios, bool& calculado) {
    std::string valor;
    if (lector.LeerTexto(clave, valor) == 0) {
        QuitarComillas(valor);
    }
    if (valor == "SI") {
        cambios = true;
    } else {
        cambios = false;
        calculado = true;
    }
}

// NO needs both conditions: a pair with both flags false, as after Reiniciar, is written SI and so
// reads back as changed.
const char* SiNo(bool cambios, bool calculado) {
    return !cambios && calculado ? "NO" : "SI";
}

}  // namespace

Cambios::Cambios() : ObjetoBase("Cambios") {}

Cambios& Cambios::Instancia() {
    // The lambda sits inside a member, so it may call the private constructor; std::make_unique
    // could not.
    return singletons::Unico(UnicoCambios(), LiberarInstancia, [] { return new Cambios(); });
}

void Cambios::LiberarInstancia() {
    UnicoCambios().reset();
}

void Cambios::Reiniciar() {
    cambios_ = false;
    calculado_ = false;
    cambiosVantora_ = false;
    calculadoVantora_ = false;
}

bool Cambios::ObtenerEstado(std::string_view nombre) const {
    if (nombre == kCambios) {
        return cambios_;
    }
    if (nombre == kCalculado) {
        return calculado_;
    }
    if (nombre == kCambiosVantora) {
        return cambiosVantora_;
    }
    if (nombre == kCalculadoVantora) {
        return calculadoVantora_;
    }
    return false;
}

void Cambios::PonerLogico(std::string_view nombre, bool valor) {
    // A change undoes the calculation, for either program.
    if (nombre == kCambios) {
        cambios_ = valor;
        if (valor) {
            calculado_ = false;
        }
    } else if (nombre == kCalculado) {
        calculado_ = valor;
        // Works both ways: Calculado set to false also marks the model as changed, while Cambios
        // set to false leaves Calculado alone.
        cambios_ = !valor;
    } else if (nombre == kCambiosVantora) {
        cambiosVantora_ = valor;
        if (valor) {
            calculadoVantora_ = false;
        }
    } else if (nombre == kCalculadoVantora) {
        calculadoVantora_ = valor;
    }
}

void Cambios::LeerDeBDL(LeerBDL& lector) {
    // The trailing blank keeps "CAMBIO" from matching the start of "CAMBIO-VANTORA".
    LeerPar(lector, "CAMBIO ", cambios_, calculado_);
    LeerPar(lector, "CAMBIO-VANTORA", cambiosVantora_, calculadoVantora_);
}

void Cambios::EscribirBDL(std::ostream& salida) {
    // The blank after CAMBIO is part of the key that LeerDeBDL asks for, so it must stay.
    salida << "$\n"
           << "CAMBIO = " << SiNo(cambios_, calculado_) << '\n'
           << "CAMBIO-VANTORA = " << SiNo(cambiosVantora_, calculadoVantora_) << '\n';
}

Cambios2& Cambios2::Instancia() {
    return singletons::Unico(UnicoCambios2(), LiberarCambios2, [] { return new Cambios2(); });
}

void Cambios2::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == kCambios) {
        cambios_ = valor;
    }
}

bool Cambios2::ObtenerEstado(std::string_view nombre) const {
    return nombre == kCambios && cambios_;
}
