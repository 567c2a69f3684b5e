/*
 * Keeps the project's general data in parallel arrays indexed by the row order of pg::Filas(): a
 * text and a colour per row, with the altitude's number apart in altitud_. Names become an index
 * through pg::Buscar, which searches the display names for reads and the set names for writes and
 * answers kNumero for an unknown one. Reads and writes of texts therefore test for the altitude's
 * index first, then for an index below kNumero.
 */
#include "generaldata/datos_generales.h"

#include <memory>

#include "common/singletons.h"
#include "generaldata/banda_anio.h"
#include "library/directorios.h"
#include "platform/numeros_usuario.h"

namespace pg = propiedades_generales;

namespace {

std::unique_ptr<DatosGenerales>& Unico() {
    static std::unique_ptr<DatosGenerales> unico;
    return unico;
}

constexpr float kAltitudMinima = -100000.0F;
constexpr float kAltitudMaxima = 100000.0F;
constexpr float kAltitudDefecto = 0.0F;

}  // namespace

DatosGenerales& DatosGenerales::Instancia() {
    return singletons::Unico(Unico(), LiberarInstancia, [] { return new DatosGenerales(); });
}

void DatosGenerales::LiberarInstancia() {
    Directorios::LiberarInstancia();
    Unico().reset();
}

DatosGenerales::DatosGenerales() : ObjetoBase("DatosGenerales") {
    PonerValoresPorDefecto();
}

DatosGenerales::~DatosGenerales() = default;

void DatosGenerales::PonerValoresPorDefecto() {
    const Directorios& directorios = Directorios::Instancia();
    const auto& filas = pg::Filas();
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const pg::Fila& fila = filas[i];
        // A library row's default, such as "imagenes_casos\\image29.bmp", is relative to the
        // library folder and becomes a full path here; other defaults are copied as they stand.
        textos_[i] = fila.enLibreria ? directorios.RutaLibreria(fila.defecto).string()
                                     : std::string(fila.defecto);
        colores_[i] = kColorVerde;
    }
    altitud_ = kAltitudDefecto;
}

void DatosGenerales::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    const std::size_t i = pg::Buscar(nombre, false);
    if (i == pg::kAltitud) {
        valor = plataforma::FormatoNumero(altitud_, "0.00");
    } else if (i < pg::kNumero) {
        valor = textos_[i];
    }
}

void DatosGenerales::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    const std::size_t i = pg::Buscar(nombre, false);
    if (i < pg::kNumero) {
        color = colores_[i];
    }
}

void DatosGenerales::ObtenerEntero(std::string_view nombre, int& valor) const {
    if (nombre == "AnioMedio") {
        std::string banda;
        ObtenerTexto("Anio", banda);
        valor = AnioRepresentativo(banda);
    }
}

void DatosGenerales::PonerTexto(std::string_view nombre, std::string_view valor) {
    // Searched by set name: "NombrePro" finds the row of "NomPro", while "NomPro" itself finds
    // none here and changes nothing.
    const std::size_t i = pg::Buscar(nombre, true);
    if (i == pg::kAltitud) {
        PonerRealValidadoConTexto(nombre, altitud_, colores_[i], valor, kAltitudMinima,
                                  kAltitudMaxima, kAltitudDefecto);
    } else if (i < pg::kNumero) {
        PonerTextoPropiedad(textos_[i], colores_[i], valor, pg::Filas()[i].referencia);
    }
}
