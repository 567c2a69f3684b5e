/*
 * Holds the fixed table that describes the general-data properties, one row each, and finds a row
 * by name. A row joins the names for reading and setting, the reference text, the default, and the
 * label and key used in the project's block. The position of a row is the identity of its
 * property: the same index addresses the texts and colours in DatosGenerales, and its loops follow
 * the same order.
 */
#include "generaldata/propiedades_generales.h"

namespace propiedades_generales {
namespace {

// A text property whose set name is its own name.
constexpr Fila T(std::string_view nombre, std::string_view referencia, std::string_view defecto,
                 std::string_view linea, std::string_view clave) {
    return {nombre, nombre, referencia, defecto, false, linea, clave};
}

// A picture of the program's library folder.
constexpr Fila L(std::string_view nombre, std::string_view referencia, std::string_view defecto,
                 std::string_view linea, std::string_view clave) {
    // The true marks the default as a path relative to the library folder, which DatosGenerales
    // completes when it sets the defaults.
    return {nombre, nombre, referencia, defecto, true, linea, clave};
}

// The literal is split because a hexadecimal escape takes in every hex digit after it: joined to
// "digo", "\xF3" would swallow the d. The same holds before a, e and f in the rows below, while
// "\xF3n" needs no split.
constexpr std::string_view kCodigoPostal =
    "C\xF3"
    "digo Postal";

// A new row needs its named index at the same position and a larger kNumero. With fewer rows than
// kNumero the array still compiles and ends in empty rows. The reference and the default are
// separate texts: "PisoPro" starts as "-" but has an empty reference. The label in linea is
// written as it stands right before the value, so it carries its own padding and equals sign.
constexpr std::array<Fila, kNumero> kFilas = {{
    T("TipoVivienda", "Vivienda", "Unifamiliar", "     TYPE-HOUSING      = ", "TYPE-HOUSING "),
    T("Anio", "B", "B", "     YEAR              = ", "YEAR "),
    T("TipoDefinición",
      "Tipolog\xED"
      "a",
      "Tipolog\xED"
      "a",
      "     TYPE-DEFINITION   = ", "TYPE-DEFINITION "),
    T("Comunidad",
      "Andaluc\xED"
      "a",
      "Andalucia", "     COMUNITY          = ", "COMUNITY "),
    T("Provincia",
      "Almer\xED"
      "a",
      "", "     CITY              = ", "CITY "),
    T("Población", "Adra", "", "     TOWN              = ", "TOWN "),
    T("Zona", "C1", "-- Todas --", "     ZONE              = ", "ZONE "),
    // A validated number: no reference text, the default is the number 0.
    T("Altitud", "", "", "     ALTITUDE          = ", "ALTITUDE "),
    {"NomPro", "NombrePro", "Nombre del Proyecto", "Nombre del Proyecto", false,
     "     NAME-PROJECT        = ", "NAME-PROJECT "},
    T("UsoPro", "Uso del Edificio", "Uso", "     USE-PROJECT         = ", "USE-PROJECT "),
    T("LocPro", "Localidad", "Localidad", "     LOCALITY-PROJECT    = ", "LOCALITY-PROJECT "),
    T("ProPro", "Provincia", "Provincia", "     PROVINCE-PROJECT    = ", "PROVINCE-PROJECT "),
    T("CpPro", kCodigoPostal, kCodigoPostal, "     POSTCODE-PROJECT    = ", "POSTCODE-PROJECT "),
    T("ViaPro", "C/", "C/", "     WAY-PROJECT         = ", "WAY-PROJECT "),
    T("NdirPro", "Nombre Calle", "Nombre Calle",
      "     STREET-NAME-PROJECT = ", "STREET-NAME-PROJECT "),
    T("NPro", "s/n", "s/n", "     NUMBER-PROJECT      = ", "NUMBER-PROJECT "),
    T("BlqPro", "", "- ", "     BLOCK-PROJECT       = ", "BLOCK-PROJECT "),
    T("EscPro", "", "-", "     STAIR-PROJECT       = ", "STAIR-PROJECT "),
    T("PisoPro", "", "-", "     FLOOR-PROJECT       = ", "FLOOR-PROJECT "),
    T("PuertaPro", "", "-", "     GATE-PROJECT        = ", "GATE-PROJECT "),
    L("PathfilePro", "Ruta del Edificio", "imagenes_casos\\image29.bmp",
      "     PATHFILE-PROJECT    = ", "PATHFILE-PROJECT "),
    L("ImgEdif", "Ruta del Edificio (bmp)", "imagenes_casos\\image29.bmp",
      "     IMAGE-PROJECT       = ", "IMAGE-PROJECT "),
    T("PruebasPro",
      "Descripci\xF3n de las pruebas, comprobaciones e inspecciones llevadas a cabo durante la "
      "ejecuci\xF3n de Rehabilitaci\xF3n del edificio, con la finalidad de establecer la "
      "conformidad de la informaci\xF3n contenida en el Certificado de Eficiencia Energ\xE9tica.",
      "Descripci\xF3n de las pruebas, comprobaciones e inspecciones llevadas a cabo durante la "
      "ejecuci\xF3n de Rehabilitaci\xF3n del edificio.",
      "     TEST-PROJECT       = ", "TEST-PROJECT "),
    T("EAPro", "Estado Actual", "X", "     CURRENT-STATE-PROJECT = ", "CURRENT-STATE-PROJECT "),
    T("PMPro", "Propuesta de Modificaci\xF3n", " ",
      "     PROPOSED-AMENDMENT-PROJECT = ", "PROPOSED-AMENDMENT-PROJECT "),
    T("CIFAut", "CIF/NIF", "CIF/NIF", "     CIF/NIF-AUTHOR      = ", "CIF/NIF-AUTHOR "),
    T("NomAut", "Autor", "Autor", "     NAME-AUTHOR         = ", "NAME-AUTHOR "),
    T("ProAut", "Provincia", "Provincia", "     PROVINCE-AUTHOR     = ", "PROVINCE-AUTHOR "),
    T("CPAut", kCodigoPostal, kCodigoPostal, "     POSTCODE-AUTHOR     = ", "POSTCODE-AUTHOR "),
    T("TelAut", "Telefono del Autor", "-", "     PHONE-AUTHOR        = ", "PHONE-AUTHOR "),
    T("LocAut", "Localidad", "Localidad", "     LOCALITY-AUTHOR     = ", "LOCALITY-AUTHOR "),
    T("PathfileAut", "Ruta del Plano de Situaci\xF3n", kSinPlano,
      "     PATHFILE-AUTHOR     = ", "PATHFILE-AUTHOR "),
    L("ImgPlano", "Ruta del Plano de Situaci\xF3n (bmp)", "imagenes_proyectos\\blanco.bmp",
      "     IMAGE-AUTHOR        = ", "IMAGE-AUTHOR "),
}};

// The named indices follow the rows.
static_assert(kFilas[kTipoDefinicion].nombre == "TipoDefinición");
// These are spot checks: a row added or dropped before one of them, without its index, stops the
// build, but two rows swapped between the checked places pass. The altitude's position matters
// most, since its index sends a property down the numeric path.
static_assert(kFilas[kAltitud].clave == "ALTITUDE ");
static_assert(kFilas[kPuertaPro].nombre == "PuertaPro");
static_assert(kFilas[kImgEdif].nombre == "ImgEdif");
static_assert(kFilas[kLocAut].nombre == "LocAut");
static_assert(kFilas[kImgPlano].nombre == "ImgPlano");

}  // namespace

// The table is a constant of static storage, so the reference stays good for the whole run.
const std::array<Fila, kNumero>& Filas() {
    return kFilas;
}

// The comparison is exact, letter case included, and the flag picks the column. "NomPro" for
// reading and "NombrePro" for setting give the same index.
std::size_t Buscar(std::string_view nombre, bool paraPoner) {
    for (std::size_t i = 0; i < kFilas.size(); ++i) {
        if ((paraPoner ? kFilas[i].nombrePoner : kFilas[i].nombre) == nombre) {
            return i;
        }
    }
    // One past the last row, so a caller must test the answer against kNumero before using it as
    // an index.
    return kNumero;
}

}  // namespace propiedades_generales
