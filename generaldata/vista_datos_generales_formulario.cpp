/*
 * Applies the dialog's own rules to plain data: it filters what an edit may hold, keeps the
 * building-type and certification boxes exclusive and checks a picture's file before a preview.
 * Regla gives the limits that TextoAdmitido applies to a text, while the two box functions rewrite
 * the form passed to them. No state is kept here between calls.
 */
#include "generaldata/vista_datos_generales_formulario.h"

#include <cctype>
#include <system_error>

#include "platform/ficheros.h"

ReglaCampo Regla(CampoAdministrativo campo) {
    switch (campo) {
        case kEdProyecto:
        case kEdUso:
        case kEdLocalidad:
        case kEdProvincia:
        case kEdProvinciaAutor:
        case kEdLocalidadAutor:
            return {50, false};
        case kEdCP:
        case kEdCPAutor:
            return {8, false};
        case kEdVia:
            return {15, false};
        case kEdNdireccion:
        case kEdAutor:
            return {80, false};
        case kEdNumero:
        case kEdBloque:
            return {4, true};
        case kEdEscalera:
        case kEdPiso:
        case kEdPuerta:
            return {4, false};
        case kEdCIF:
            return {30, false};
        case kEdTelefono:
            return {20, false};
        // The two picture paths carry no length limit; they share the fallback below with the end
        // marker, which is no edit.
        case kEdPathfileEdif:
        case kEdPathfilePlano:
        case kNumCamposAdministrativos:
            break;
    }
    return {0, false};
}

std::string TextoAdmitido(std::string_view texto, ReglaCampo regla) {
    std::string admitido;
    for (const char c : texto) {
        if (c == '"' || (regla.soloDigitos && std::isdigit(static_cast<unsigned char>(c)) == 0)) {
            continue;
        }
        // Dropped characters do not count towards the length: with {4, true}, 12a345 gives 1234,
        // since the a is skipped and the loop ends at the 5.
        if (regla.longitudMaxima > 0 &&
            admitido.size() >= static_cast<std::size_t>(regla.longitudMaxima)) {
            break;
        }
        admitido += c;
    }
    return admitido;
}

void CambiarCasillaTipo(FormularioDatosGenerales& f, CasillaTipo casilla, bool marcada) {
    bool& propia = casilla == CasillaTipo::Vivienda    ? f.vivienda
                   : casilla == CasillaTipo::Terciario ? f.terciario
                                                       : f.granTerciario;
    if (!marcada) {
        propia = false;
        // The only checked box cannot be cleared.
        if (!f.vivienda && !f.terciario && !f.granTerciario) {
            // The call passes true, so it recurses only once. It also resets what hangs on the
            // box: clearing a lone Vivienda ends with definicion back at Tipologia.
            CambiarCasillaTipo(f, casilla, true);
        }
        return;
    }
    propia = true;
    if (casilla == CasillaTipo::Vivienda) {
        f.tipologiaHabilitada = true;
        f.definicion = Definicion::Tipologia;
        f.terciario = false;
        f.granTerciario = false;
        f.tiposViviendaHabilitados = true;
        return;
    }
    (casilla == CasillaTipo::Terciario ? f.granTerciario : f.terciario) = false;
    f.tipologiaHabilitada = false;
    f.definicion = Definicion::Superficie;
    f.vivienda = false;
    f.tiposViviendaHabilitados = false;
}

// Both flags are written from the one argument, so exactly one is set afterwards even when the
// form started with neither.
void CambiarCertificacion(FormularioDatosGenerales& f, bool estadoActual, bool marcada) {
    (estadoActual ? f.estadoActual : f.modificacion) = marcada;
    (estadoActual ? f.modificacion : f.estadoActual) = !marcada;
}

EstadoImagen ComprobarImagen(const std::filesystem::path& ruta) {
    if (!plataforma::ExisteFichero(ruta)) {
        return EstadoImagen::NoExiste;
    }
    std::error_code error;
    const std::uintmax_t tamano = std::filesystem::file_size(plataforma::ResolverRuta(ruta), error);
    // This test must precede the size test: on failure file_size returns the largest uintmax_t,
    // which would pass for DemasiadoGrande.
    if (error) {
        return EstadoImagen::Ilegible;
    }
    return tamano < kTamanoMaximoImagen ? EstadoImagen::Admitida : EstadoImagen::DemasiadoGrande;
}
