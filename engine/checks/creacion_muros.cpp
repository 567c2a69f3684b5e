/*
 * Turns one wall, roof, partition or ground-contact object of the input text into an element
 * placed in the building. CrearCerramiento reads the keywords, settles the defaults, tells
 * ceilings and floors from other walls, builds the outline in the space's coordinates and moves a
 * copy into the building's. The functions before it hold the geometry and naming rules and keep no
 * state. The building carries the shared state: its current floor, space and space index must be
 * set beforehand, and its surface counter and element table advance with the call. Windows come
 * before their wall's element, because their area is taken off the wall's.
 */
#include "engine/checks/creacion_muros.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>

#include "common/leer_bdl.h"
#include "engine/checks/edificio.h"
#include "engine/checks/elemento_en_espacio.h"
#include "engine/checks/hueco_sin_sitio.h"
#include "engine/checks/muro_unidimensional.h"
#include "engine/checks/sentido_contorno.h"
#include "engine/checks/underground.h"
#include "engine/checks/ventana.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "engine/core/poliarea.h"

namespace motor {

namespace {

// Single precision, so 180 times this is close to pi but not equal to it: a floor at 180 degrees
// keeps a tiny sine.
constexpr float kGradosARadianes = 0.017453292F;
// Indexed by ClaseCerramiento, so the order must match that enum: 0 is an exterior wall, 3 a
// ground wall.
constexpr const char* kPalabras[] = {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL"};

// Position of the neighbour in the building's list of spaces. A name that matches no space is a
// fatal error, so callers index with the result without testing it.
int BuscarZona(const Edificio& edificio, const std::string& nombre, const std::string& vecino) {
    const int i = edificio.BuscarEspacio(vecino);
    ComprobarFatal(i >= 0, "El cerramiento " + nombre +
                               " est\xE1 mal definido. No se encuentra la zona " + vecino);
    return i;
}

// The coordinates stay in double precision so that the space's origin or the first vertex can be
// subtracted before anything is narrowed to float.
std::vector<Punto2Exacto> VerticesPoligono(const LeerBDL& entrada, const std::string& poligono) {
    const auto bloque = ObjetoRequerido(entrada, "POLYGON", poligono);
    std::vector<VerticeBDLExacto> vertices;
    bloque->LeerVertices(vertices, bloque->ContarVertices());
    std::vector<Punto2Exacto> puntos;
    puntos.reserve(vertices.size());
    for (const auto& v : vertices) {
        puntos.push_back({v.x, v.y});
    }
    return puntos;
}

// The length of a rectangular wall's base as its windows measure it, from the file's digits:
// WIDTH when given; else, on a side of its space, the side's length when no AZIMUTH turns it,
// or from its X, Y to the side's end.
double LongitudBaseExacta(const LeerBDL& bloque, const Edificio& edificio, const std::string& clave,
                          bool conSituacion, bool azimutDado) {
    // Stays 0 when there is neither a WIDTH nor a LOCATION to measure from.
    double ancho = 0.0;
    if (bloque.LeerReal("WIDTH ", ancho) == 0 || !conSituacion) {
        return ancho;
    }
    Punto2Exacto inicio;
    Punto2Exacto fin;
    edificio.LeerAristaPoligono(edificio.espacioActual.poligono, clave, inicio, fin);
    // With an azimuth, X and Y replace the side's start and the end stays: a side from (0, 0) to
    // (5, 0) with X = 2 measures 3. Without one the whole side counts, since X and Y then shift
    // the wall and do not shorten it.
    if (azimutDado) {
        bloque.LeerReal("X ", inicio.x);
        bloque.LeerReal("Y ", inicio.y);
    }
    return std::hypot(fin.x - inicio.x, fin.y - inicio.y);
}

// Whether the openings written after the ground wall whose header stands at `cabecera` are an
// EXTERIOR-WALL, ROOF or INTERIOR-WALL's of its space written before it: that wall's text runs
// on past the ground wall's header.
bool HuecosDeMuroAnterior(LeerBDL& lector, const MurosEspacio& muros, std::size_t cabecera) {
    // The nearest header before the ground wall, over the three lists. With exterior walls at 100
    // and 900, an interior one at 400 and the ground wall at 600, the candidates are 100 and 400
    // and 400 is kept. The binary search relies on each list being in text order.
    std::optional<std::size_t> anterior;
    for (const auto* lista : {&muros.exteriores, &muros.cubiertas, &muros.interiores}) {
        const auto tras = std::partition_point(
            lista->begin(), lista->end(),
            [cabecera](const ObjetoEnTexto& o) { return o.cabecera < cabecera; });
        if (tras != lista->begin()) {
            anterior = std::max(anterior.value_or(0), std::prev(tras)->cabecera);
        }
    }
    return anterior && FinDeMuro(lector, *anterior) > cabecera;
}

}  // namespace

// The arctangent covers only half a turn, so edges with a negative dy get 180 degrees more: (1, 1)
// gives 45 + 90 = 135, and (1, -1) gives -45 + 90 + 180 = 225. CrearCerramiento walks back along
// the edge at 180 minus this angle, so the two conventions must stay matched.
float AzimutDeArista(float dx, float dy) {
    double a = 0.0;
    // A horizontal edge is settled apart, as the quotient would divide by zero. An edge of no
    // length also lands here and gives 180.
    if (dy == 0.0F) {
        a = dx < 0.0F ? 0.0 : 180.0;
    } else {
        a = std::atan(static_cast<double>(dx) / dy) / kGradosARadianes + 90.0;
        if (dx != 0.0F && dy < 0.0F) {
            a += 180.0;
        }
    }
    // Edges pointing straight down, or within a millimetre of it, give -90 and not the equivalent
    // 270, whichever side dx leans to.
    if (std::fabs(dx) < 0.001F && dy < 0.0F) {
        a = -90.0;
    }
    return static_cast<float>(a);
}

// Looks only at the first letter and the length: in "SPACE-V12" the digits sit at positions 7 and
// 8. It does not validate, so SituacionValida has to accept the text before the key is used to
// pick a side.
std::string ClaveVerticeDeSituacion(const std::string& situacion) {
    if (situacion.empty() || situacion[0] != 'S' || situacion.size() < 8) {
        return "V1";
    }
    std::string clave = "V";
    clave += situacion[7];
    if (situacion.size() > 8) {
        clave += situacion[8];
    }
    return clave;
}

// The number must be written plainly: "SPACE-V0" and "SPACE-V03" are refused for their leading
// zero, "SPACE-V123" for its length, and "SPACE-V7" in a space of six sides for being out of
// range.
bool SituacionValida(std::string_view situacion, std::size_t lados) {
    if (situacion == "TOP" || situacion == "BOTTOM") {
        return true;
    }
    constexpr std::string_view kLado = "SPACE-V";
    if (situacion.substr(0, kLado.size()) != kLado) {
        return false;
    }
    // The prefix has matched by now, so the text is long enough for this substr not to throw.
    const std::string_view numero = situacion.substr(kLado.size());
    if (numero.empty() || numero.size() > 2 || numero.front() == '0' ||
        !std::all_of(numero.begin(), numero.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        return false;
    }
    const std::size_t n = numero.size() == 1
                              ? static_cast<std::size_t>(numero[0] - '0')
                              : static_cast<std::size_t>((numero[0] - '0') * 10 + numero[1] - '0');
    return n >= 1 && n <= lados;
}

// The upper corners are displaced to the left of p1 to p2 by altura times the cosine and raised by
// altura times the sine. From (0, 0) to (5, 0) with altura 3 and a tilt of 60 degrees, the factor
// is 0.3, so they move 1.5 along y and rise about 2.6. The points must differ, since the base
// length divides; CrearCerramiento checks that first.
std::array<Point3, 4> PuntosMuroRectangular(Punto2 p1, Punto2 p2, float zBase, float altura,
                                            float inclinacion) {
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    const float l = std::sqrt(dx * dx + dy * dy);
    const float factor = altura * std::cos(inclinacion) / l;
    const float ox = -dy * factor;
    const float oy = dx * factor;
    const float zAlta = zBase + altura * std::sin(inclinacion);
    return {Point3(p1.x, p1.y, zBase), Point3(p2.x, p2.y, zBase),
            Point3(p2.x + ox, p2.y + oy, zAlta), Point3(p1.x + ox, p1.y + oy, zAlta)};
}

// The vertices (10, 20), (14, 20), (14, 23) become (0, 0), (4, 0), (4, 3), or (4, -3) for the last
// one when inverted. No vertices give an empty outline.
std::vector<Punto2> ContornoHuecosPoligono(std::span<const Punto2Exacto> vertices, bool invertido) {
    std::vector<Punto2> contorno;
    if (vertices.empty()) {
        return contorno;
    }
    const Punto2Exacto origen = vertices.front();
    const double sentido = invertido ? -1.0 : 1.0;
    contorno.reserve(vertices.size());
    for (const Punto2Exacto& v : vertices) {
        // The subtraction is done in double and only the small difference is narrowed, which keeps
        // the decimals of large site coordinates.
        contorno.push_back(
            {static_cast<float>(v.x - origen.x), static_cast<float>(sentido * (v.y - origen.y))});
    }
    return contorno;
}

// The first vertex stays at zBase and the others swing about it: one lying 4 further along y, at a
// tilt of 30 degrees, ends about 3.46 away in y and 2 higher. No vertices give no points.
std::vector<Point3> PuntosMuroPoligonal(std::span<const Punto2Exacto> vertices, float zBase,
                                        float inclinacion, bool abajo) {
    std::vector<Point3> puntos;
    if (vertices.empty()) {
        return puntos;
    }
    const Punto2Exacto primero = vertices.front();
    const auto y0 = static_cast<float>(primero.y);
    puntos.reserve(vertices.size());
    for (const auto& v : vertices) {
        const auto palanca = static_cast<float>(v.y - primero.y);
        // At 180 degrees the cosine is -1 and would mirror a floor about its first vertex, away
        // from its space, so a floor keeps its written y and only its z follows the tilt.
        const float y = abajo ? static_cast<float>(v.y) : y0 + palanca * std::cos(inclinacion);
        puntos.emplace_back(static_cast<float>(v.x), y, zBase + palanca * std::sin(inclinacion));
    }
    return puntos;
}

// The space's outline must already be in contornosEspacio, because LOCATION is checked against its
// number of sides. Bad definitions end in a fatal error that names the object. Steps that look
// independent depend on their order: several flags record what the file gave before defaults or
// derived values overwrite it.
void CrearCerramiento(Edificio& edificio, int clase, const ObjetoEnTexto& objeto,
                      const CrearVentanaMuro& crearVentana) {
    const std::string& nombre = objeto.nombre;
    LeerBDL* entrada = LectorEntradaMotor();
    // Checked before clase indexes the keyword table and entrada is dereferenced.
    ComprobarFatal(entrada != nullptr && clase >= 0 && clase <= 3, "No se encuentra: " + nombre);
    const auto bloque = ObjetoRequerido(*entrada, kPalabras[clase], nombre);
    const SituacionPlanta& planta = edificio.plantaActual;
    const SituacionEspacio& espacio = edificio.espacioActual;
    const std::size_t actual = static_cast<std::size_t>(edificio.indiceEspacio);

    // Reading.
    const float zSuelo = planta.z + espacio.z;
    // Holds Z as written, apart from zBase, because later steps ask whether Z was given at all.
    float z0 = kNoDado;
    // Z counts from the space's floor: a storey at 3.0, a space raised 0.5 and Z = 1 put the base
    // at 4.5.
    const float zBase = bloque->LeerReal("Z ", z0) == 0 ? z0 + zSuelo : zSuelo;
    float altura = espacio.altura;
    bloque->LeerReal("HEIGHT ", altura);
    float inclinacion = 90.0F;
    // Remembered because the default of 90 suits an upright wall only: TOP and BOTTOM without a
    // TILT take 0 and 180 further down.
    const bool inclinacionDada = bloque->LeerReal("TILT ", inclinacion) == 0;
    float ancho = kNoDado;
    float azimut = kNoDado;
    float x = kNoDado;
    float y = kNoDado;
    bloque->LeerReal("WIDTH ", ancho);
    bloque->LeerReal("AZIMUTH ", azimut);
    bloque->LeerReal("X ", x);
    bloque->LeerReal("Y ", y);
    std::string situacion;
    const bool conSituacion = bloque->LeerTexto("LOCATION", situacion) == 0;
    // Taken before X and Y are filled with zeros below. Afterwards a polygon with no position of
    // its own could not be told from one placed by X and Y.
    const bool xyDados = Dado(x) || Dado(y);
    if (!conSituacion) {
        situacion = "none";
        x = Dado(x) ? x : 0.0F;
        y = Dado(y) ? y : 0.0F;
        z0 = Dado(z0) ? z0 : 0.0F;
        azimut = AzimutDado(azimut) ? azimut : 0.0F;
    }
    // X and Y lie in the space's polygon frame, taken from its origin.
    if (edificio.enObra) {
        // Read again in double, since a float has already dropped digits of a large site
        // coordinate before the space's origin comes off. A coordinate that was only defaulted
        // keeps its 0 as the starting value.
        if (Dado(x)) {
            double exacta = x;
            bloque->LeerReal("X ", exacta);
            x = edificio.XEspacio(exacta);
        }
        if (Dado(y)) {
            double exacta = y;
            bloque->LeerReal("Y ", exacta);
            y = edificio.YEspacio(exacta);
        }
    }
    // Noted before a side's direction fills azimut in, so that LongitudBaseExacta can tell a given
    // azimuth from a derived one.
    const bool azimutLeido = AzimutDado(azimut);
    const std::string clave = ClaveVerticeDeSituacion(situacion);
    // A side the space does not have would place the wall on a made-up edge.
    ComprobarFatal(
        !conSituacion || SituacionValida(situacion, edificio.contornosEspacio[actual].size()),
        "El cerramiento " + nombre + " tiene mal definido LOCATION = " + situacion +
            ": el espacio " + espacio.nombre + " tiene " +
            std::to_string(edificio.contornosEspacio[actual].size()) + " lados");
    std::string poligonoMuro;
    const bool conPoligono = bloque->LeerTexto("POLYGON =", poligonoMuro) == 0;
    if (conPoligono) {
        ObjetoRequerido(*entrada, "POLYGON", poligonoMuro);
    }
    // One of three sources must fix the extent: a width, a place on the space, or a polygon of its
    // own.
    ComprobarFatal(Dado(ancho) || conSituacion || conPoligono,
                   "El elemento " + nombre + " no est\xE1 bien definido geom\xE9tricamente");
    // The space is its own neighbour until NEXT-TO says otherwise, so the zone lookups below
    // succeed for walls that name none.
    std::string vecino = espacio.nombre;
    const bool conVecino = bloque->LeerTexto("NEXT-TO", vecino) == 0;

    // Ceiling, floor or neither.
    bool intercambiar = false;
    // A slab written face down but raised above the space's floor is its ceiling: TILT = 180 with
    // Z = 3 continues as tilt 0, and its faces are swapped once they exist. Only a written TILT
    // can enter here, as the default is 90.
    if (inclinacion > 150.0F && inclinacion < 210.0F && z0 > 0.0F) {
        inclinacion = 0.0F;
        intercambiar = true;
    }
    bool esSueloEspacio = false;
    if (situacion == "TOP" || inclinacion < 60.0F || inclinacion > 300.0F) {
        // Tilts under 60 and over 300 degrees both count as a ceiling, so 350 is treated like 10
        // but keeps its own value.
        inclinacion = inclinacionDada ? inclinacion : 0.0F;
        const int iv = BuscarZona(edificio, nombre, vecino);
        // A space holds one ceiling name, so a later ceiling replaces an earlier one, while floors
        // accumulate in a list.
        edificio.techoEspacio[actual] = nombre;
        if (clase == kMuroInterior) {
            // An interior ceiling is also the floor of the space next to it, and is entered there
            // under the same name.
            edificio.suelosEspacio[static_cast<std::size_t>(iv)].push_back(nombre);
        }
    } else if (situacion == "BOTTOM" || (inclinacion > 150.0F && inclinacion < 210.0F)) {
        inclinacion = inclinacionDada ? inclinacion : 180.0F;
        // Called only for its check that the neighbour exists; the index is not needed here.
        BuscarZona(edificio, nombre, vecino);
        edificio.suelosEspacio[actual].push_back(nombre);
        esSueloEspacio = true;
    }
    const float tilt = inclinacion * kGradosARadianes;

    // Outline in the space's coordinates.
    MuroDeVentanas muro;
    muro.clase = clase;
    muro.nombreMuro = nombre;
    muro.conSituacion = conSituacion;
    muro.conPoligono = conPoligono;
    muro.zBase = zBase;
    muro.inclinacion = tilt;
    muro.situacion = situacion;
    muro.claveVertice = clave;
    muro.poligono = conPoligono ? poligonoMuro : espacio.poligono;
    muro.vecino = vecino;
    // Without a polygon of its own, a TOP or BOTTOM element takes the space's whole outline; other
    // elements without one are rectangles.
    const bool rectangular = situacion != "TOP" && situacion != "BOTTOM" && !conPoligono;
    std::vector<Point3> locales;
    if (rectangular) {
        Punto2 p1;
        Punto2 p2;
        // On a clockwise outline a wall along a side runs it the other way, facing out; one on
        // the whole side is then its twin's wall on the outline written counter-clockwise.
        const bool girado = espacio.horario && conSituacion && !AzimutDado(azimut);
        const bool ladoEntero = !Dado(x) && !Dado(y) && !Dado(ancho);
        if (conSituacion) {
            edificio.LeerAristaEspacio(clave, p1, p2);
            // Swapped before the azimuth is derived, so that the azimuth and the recomputed end
            // follow the reversed direction.
            if (girado && ladoEntero) {
                std::swap(p1, p2);
            }
            if (!AzimutDado(azimut)) {
                const float dx = p2.x - p1.x;
                const float dy = p2.y - p1.y;
                azimut = AzimutDeArista(dx, dy);
                // Without a WIDTH the wall takes the side's full length, even when X or Y then
                // moves its start.
                if (!Dado(ancho)) {
                    ancho = std::sqrt(dx * dx + dy * dy);
                }
            }
        }
        p1.x = Dado(x) ? x : p1.x;
        p1.y = Dado(y) ? y : p1.y;
        // The end is laid out again from the start, which X and Y may have moved: on a side along
        // +x the azimuth is 180, the angle 0, and a start at (1, 0) with WIDTH = 2 ends at (3, 0).
        // With an azimuth but no WIDTH the side's own end stays.
        if (Dado(ancho)) {
            const float angulo = (180.0F - azimut) * kGradosARadianes;
            p2 = {p1.x + ancho * std::cos(angulo), p1.y + ancho * std::sin(angulo)};
        }
        // A partial wall is reversed only after X, Y and WIDTH have been laid out along the side
        // as written: (1, 0) to (3, 0) becomes (3, 0) to (1, 0). Reversing earlier would measure
        // the width the wrong way.
        if (girado && !ladoEntero) {
            std::swap(p1, p2);
            azimut = AzimutDeArista(p2.x - p1.x, p2.y - p1.y);
        }
        muro.reflejado = girado;
        muro.p1 = p1;
        muro.d = {p2.x - p1.x, p2.y - p1.y};
        muro.longitud = std::sqrt(muro.d.x * muro.d.x + muro.d.y * muro.d.y);
        // Also keeps PuntosMuroRectangular from dividing by a zero length.
        ComprobarFatal(muro.longitud > 0.0F,
                       "El elemento " + nombre + " no est\xE1 bien definido geom\xE9tricamente");
        const auto p = PuntosMuroRectangular(p1, p2, zBase, altura, tilt);
        locales.assign(p.begin(), p.end());
        muro.rectangular = true;
        // Measured again from the file's digits, because muro.longitud comes from rounded points.
        const auto largo = static_cast<float>(
            LongitudBaseExacta(*bloque, edificio, clave, conSituacion, azimutLeido));
        muro.contornoHuecos = {{0.0F, 0.0F}, {largo, 0.0F}, {largo, altura}, {0.0F, altura}};
    } else {
        auto vertices = VerticesPoligono(*entrada, muro.poligono);
        ComprobarFatal(!vertices.empty(), "No se encuentra: " + muro.poligono);
        // The space's outline, and an own polygon drawn in the space's frame, are taken from
        // the space's origin as the space is; any other own polygon lies in a frame of its own.
        muro.libre = conPoligono && !conSituacion && !xyDados;
        if (!conPoligono || muro.libre) {
            for (Punto2Exacto& v : vertices) {
                v = {v.x - edificio.origenEspacio.x, v.y - edificio.origenEspacio.y};
            }
        }
        // Only the space's outline is turned round; a polygon of the wall's own keeps its written
        // order here.
        if (!conPoligono && espacio.horario) {
            InvertirSentido(vertices);
        }
        muro.p1 = {static_cast<float>(vertices.front().x), static_cast<float>(vertices.front().y)};
        // A ceiling without Z sits on top of the space: floor at 3.0 and height 2.7 give 5.7. With
        // Z it lies where Z says.
        const float zb = situacion == "TOP" && !Dado(z0) ? zBase + altura : zBase;
        locales = PuntosMuroPoligonal(vertices, zb, tilt, situacion == "BOTTOM");
        // A floor's outline keeps its y while its windows' Y runs along y × cos(tilt).
        muro.contornoHuecos =
            ContornoHuecosPoligono(vertices, situacion == "BOTTOM" && std::cos(tilt) < 0.0F);
    }
    muro.azimut = azimut;
    muro.x = x;
    muro.y = y;
    if (conPoligono) {
        // Done before globales is copied from locales, so that both frames start from the same
        // points.
        edificio.SituarPoligonoPropio(muro, locales);
    }
    std::vector<Point3> globales = locales;
    edificio.SituarPuntosEspacio(globales);
    // Read from its space's vertex, an element written in the outline's own coordinates lands
    // beside its space, or thousands of km away on the map.
    const bool techoOSuelo = situacion == "TOP" || situacion == "BOTTOM";
    if (const auto fuera = ElementoFueraDeSuEspacio(
            {nombre, globales, conPoligono && techoOSuelo, conPoligono && conSituacion && !xyDados},
            espacio.nombre, edificio.contornosEspacio[actual], espacio.extension)) {
        ComprobarFatal(false, *fuera);
    }

    // A window or door in the ground or on a party wall would pass unseen. Those written after
    // a ground wall are the wall's before it, where one of its space holds them.
    const bool enterrado = clase == kMuroEnterrado;
    if ((enterrado &&
         !HuecosDeMuroAnterior(*entrada, edificio.murosEspacio[actual], objeto.cabecera)) ||
        clase == kMuroInterior) {
        std::string tipoInterior;
        bloque->LeerTexto("INT-WALL-TYPE", tipoInterior);
        const MuroConHuecos conHuecos{clase, nombre, tipoInterior, conVecino};
        if (const auto hueco = PrimerHuecoDeMuro(*entrada, objeto.cabecera, enterrado)) {
            if (const auto mensaje = HuecoSinSitio(conHuecos, hueco->nombre)) {
                ComprobarFatal(false, *mensaje);
            }
        }
    }

    // Windows, written after the wall and before the next wall.
    std::vector<Elemento*> ventanas;
    float areaVentanas = 0.0F;
    // Ground walls create no openings, and an empty callback creates none for the other kinds
    // either.
    if (clase != kMuroEnterrado && crearVentana) {
        for (const auto& nombreVentana : VentanasDeMuro(*entrada, objeto.cabecera)) {
            Elemento* ventana = crearVentana(edificio, nombreVentana, muro);
            // An opening without a first-face outline has no area to take off, and it stays out of
            // the sharing of any excess below.
            if (ventana != nullptr && ventana->superficies[Elemento::kCara1]) {
                areaVentanas +=
                    static_cast<float>(ventana->superficies[Elemento::kCara1]->DameArea());
                ventanas.push_back(ventana);
            }
        }
    }

    // Faces in both frames; the polygon outline turned upside down swaps them.
    std::unique_ptr<PoliArea> local1, local2, cara1, cara2;
    // Built twice from the same outline and LOCATION, so that face 1 is the same side in the
    // space's frame and in the building's.
    Edificio::CrearContornos(situacion, locales, local1, local2, nombre);
    Edificio::CrearContornos(situacion, globales, cara1, cara2, nombre);
    if (intercambiar && !rectangular) {
        std::swap(local1, local2);
        std::swap(cara1, cara2);
    }

    // Net area and registration.
    std::vector<float> medidas = {static_cast<float>(cara1->DameArea()) - areaVentanas,
                                  static_cast<float>(cara1->DamePerimetro())};
    // Openings larger than their wall are cut by equal shares until they fill it: a wall of 10
    // with two windows of 6 has a net area of -2, so each window loses 1 and the wall is left with
    // 0.
    if (rectangular && medidas[0] < 0.0F && !ventanas.empty()) {
        const float parte = medidas[0] / static_cast<float>(ventanas.size());
        for (Elemento* v : ventanas) {
            v->AnadirArea(parte);
            // A window shrunk to nothing has no U of its own and would pass its check.
            if (const auto* hueco = dynamic_cast<const Ventana*>(v)) {
                ComprobarFatal(hueco->areaTotal > 0.0F, "El elemento " + hueco->nombre +
                                                            " no est\xE1 bien definido "
                                                            "geom\xE9tricamente");
            }
        }
        medidas[0] = 0.0F;
    }
    // An interior wall uses up a number too, although its idCaras does not show it, and its
    // outline is registered under it below.
    const int superficie = edificio.numSuperficies++;
    // Face 1 looks outside through the surface number and face 2 into the space. Space i is
    // written as -1 - i, so space 0 stays distinct from surface 0.
    std::vector<int> idCaras = {superficie, -1 - edificio.indiceEspacio};

    std::unique_ptr<Elemento> elemento;
    if (clase == kMuroEnterrado) {
        elemento = std::make_unique<Underground>(nombre, 2, medidas, idCaras, espacio.altura,
                                                 planta.z, esSueloEspacio, entrada);
    } else {
        if (clase == kMuroInterior) {
            // Looked up here because an upright interior wall has skipped the ceiling and floor
            // branches and their check.
            const int iv = edificio.BuscarEspacio(vecino);
            ComprobarFatal(iv >= 0,
                           nombre +
                               ": Cerramiento interior mal definido. No se encuentra el espacio " +
                               vecino);
            // Face 1 belongs to the neighbour and face 2 to this space: neighbour 2 seen from
            // space 0 gives -3 and -1.
            idCaras = {-1 - iv, -1 - edificio.indiceEspacio};
        }
        Global2* g = Global2Motor();
        const int numero = g != nullptr ? g->SiguienteNumeroMuro() : 0;
        elemento = std::make_unique<Muro1D>(numero, nombre, 2, medidas, idCaras,
                                            edificio.nombresEspacios, esSueloEspacio, entrada);
    }
    elemento->PonerSuperficies(*cara1, *cara2);
    elemento->PonerSuperficiesLocales(*local1, *local2);
    auto& recinto = edificio.recintoEdificio.superficies;
    // The list was sized from a count of keywords, so it grows when the surfaces outnumber it; any
    // gap holds null.
    if (recinto.size() <= static_cast<std::size_t>(superficie)) {
        recinto.resize(static_cast<std::size_t>(superficie) + 1, nullptr);
    }
    // The pointer comes from the element's own outline, not from cara1, which is destroyed on
    // return. It is taken before the move empties elemento, and stays valid because moving a
    // unique_ptr leaves the element where it is.
    recinto[static_cast<std::size_t>(superficie)] = elemento->superficies[Elemento::kCara1].get();
    edificio.elementos.push_back(std::move(elemento));
}

}  // namespace motor
