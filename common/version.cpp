/*
 * Keeps two singletons, made on demand, and the counter of unique codes in function-local statics,
 * so each exists by its first use whatever the initialisation order. Releasing a singleton empties
 * its slot.
 */
#include "common/version.h"

#include <memory>

#include "common/singletons.h"

namespace {

std::unique_ptr<Version>& UnicaVersion() {
    static std::unique_ptr<Version> unica;
    return unica;
}

std::unique_ptr<Idioma>& UnicoIdioma() {
    static std::unique_ptr<Idioma> unico;
    return unico;
}

int& UltimoCodigo() {
    static int ultimo = 0;
    return ultimo;
}

// Once this has run, the next code given is 1 again.
void ReiniciarCodigos() {
    UltimoCodigo() = 0;
}

}  // namespace

Version& Version::Instancia() {
    // The lambda may call the private constructor because it stands inside a member;
    // std::make_unique could not.
    return singletons::Unico(UnicaVersion(), LiberarInstancia, [] { return new Version(); });
}

void Version::LiberarInstancia() {
    UnicaVersion().reset();
}

std::string Version::ObtenerDato(std::string_view nombre) const {
    if (nombre == "Programa") {
        return programa_;
    }
    if (nombre == "Edicion") {
        return edicion_;
    }
    if (nombre == "Version") {
        return version_;
    }
    if (nombre == "Fecha") {
        return fecha_;
    }
    return {};
}

Idioma& Idioma::Instancia() {
    return singletons::Unico(UnicoIdioma(), LiberarInstancia, [] { return new Idioma(); });
}

void Idioma::LiberarInstancia() {
    UnicoIdioma().reset();
}

int UltimoCodigoUnico() {
    return UltimoCodigo();
}

int SiguienteCodigoUnico() {
    // Never reset while the program runs; tests start each case from 0.
    singletons::RegistrarLiberacion(ReiniciarCodigos);
    return ++UltimoCodigo();
}
