#pragma once
// The state of the dialog "Datos generales" as its view keeps it, and the dialog's own rules: the
// building-type boxes that act as one choice, the two certification boxes, and the checks of the
// pictures it previews. The Qt dialog draws this state and hands the user's changes back.
//
// Texts are the general data's values, Windows-1252; the dialog converts them at the widget.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/controles.h"

// The edits of the page "Datos administrativos", in the order the view fills and stores them.
enum CampoAdministrativo : std::size_t {
    kEdProyecto,
    kEdUso,
    kEdLocalidad,
    kEdProvincia,
    kEdCP,
    kEdVia,
    kEdNdireccion,
    kEdNumero,
    kEdBloque,
    kEdEscalera,
    kEdPiso,
    kEdPuerta,
    kEdPathfileEdif,
    kEdCIF,
    kEdAutor,
    kEdProvinciaAutor,
    kEdCPAutor,
    kEdTelefono,
    kEdLocalidadAutor,
    kEdPathfilePlano,
    kNumCamposAdministrativos,
};

// What an edit accepts: its length and whether only digits. No edit takes a double quote: the
// general data are written between double quotes.
struct ReglaCampo {
    int longitudMaxima;  // 0: no limit
    bool soloDigitos;
};
ReglaCampo Regla(CampoAdministrativo campo);
inline constexpr int kLongitudPruebas = 256;
// The text as the edit keeps it when the user types or pastes it: double quotes (and, for a
// digits-only edit, everything but digits) dropped, cut at the edit's length.
std::string TextoAdmitido(std::string_view texto, ReglaCampo regla);

// The three building-type boxes.
enum class CasillaTipo { Vivienda, Terciario, GranTerciario };
// The geometric definition's radio buttons.
enum class Definicion { Tipologia, Superficie, Ayuda };

inline constexpr const char* kTodasLasZonas = "-- Todas --";
inline constexpr const char* kSinImagenEdificio = "Especifique ruta del Edificio";
inline constexpr const char* kSinImagenCaso = "Especifique ruta de la Imagen del caso inicial";
// Pictures of this size or larger are refused.
inline constexpr std::uintmax_t kTamanoMaximoImagen = 5'000'000;
// A header path this long or longer is refused.
inline constexpr std::size_t kLongitudMaximaEncabezado = 512;

struct FormularioDatosGenerales {
    // Page "Datos generales".
    bool vivienda = true;
    bool terciario = false;
    bool granTerciario = false;
    bool bloque = false;  // rbBloque; rbUnifamiliar otherwise
    bool tiposViviendaHabilitados = true;
    int anio = 0;  // the year band's radio button: 0 "A" (before 1900) ... 5 "F" (after 2006)
    Definicion definicion = Definicion::Tipologia;
    bool tipologiaHabilitada = true;
    Desplegable zonas;  // sorted, "-- Todas --" first
    PropiedadColor colorZonas = kColorNegro;
    Desplegable comunidad;    // hidden
    Desplegable localidades;  // sorted
    PropiedadColor colorLocalidades = kColorNegro;
    CampoTexto altitud;
    bool altitudHabilitada = false;

    // Page "Datos administrativos".
    std::array<CampoTexto, kNumCamposAdministrativos> campos;
    CampoTexto pruebas;
    bool estadoActual = false;
    bool modificacion = false;
    // The pictures the previews show; empty: none.
    std::filesystem::path vistaEdificio;
    std::filesystem::path vistaPlano;
    std::filesystem::path encabezado;  // set at a showing whose header path is not too long

    int aceptado = 0;  // 1 once "Aceptar" stored the values without error
};

// The building-type rule: the box changes to `marcada` and the others follow, so that exactly one
// stays checked.
void CambiarCasillaTipo(FormularioDatosGenerales& formulario, CasillaTipo casilla, bool marcada);
// The certification rule: checking one box clears the other, clearing one checks the other.
void CambiarCertificacion(FormularioDatosGenerales& formulario, bool estadoActual, bool marcada);

// Whether a picture may be previewed.
enum class EstadoImagen { NoExiste, Admitida, DemasiadoGrande, Ilegible };
EstadoImagen ComprobarImagen(const std::filesystem::path& ruta);
