// Reading of the floors and their spaces into the building: placement context, area, height and
// the wall objects of each space.
#include <cctype>
#include <optional>

#include "common/leer_bdl.h"
#include "engine/checks/edificio.h"
#include "engine/checks/marco_edificio.h"
#include "engine/checks/sentido_contorno.h"
#include "engine/core/error_fatal.h"
#include "engine/core/poliarea.h"
#include "platform/numeros.h"

namespace motor {

namespace {

// A floor's placement keys.
void LeerSituacionPlanta(const LeerBDL& bloque, SituacionPlanta& p) {
    // X and Y are read twice under the same keys, into x, y and into xyExacto. FijarMarcoEdificio
    // takes the floor's own values from xyExacto, so both pairs must come from the same keys.
    bloque.LeerReal("SPACE-HEIGHT", p.alturaEspacios);
    bloque.LeerReal("AZIMUTH ", p.azimut);
    bloque.LeerReal("X ", p.x);
    bloque.LeerReal("Y ", p.y);
    bloque.LeerReal("X ", p.xyExacto.x);
    bloque.LeerReal("Y ", p.xyExacto.y);
    bloque.LeerReal("Z ", p.z);
    bloque.LeerTexto("POLYGON", p.poligono);
}

// A space's placement keys; false when its LOCATION names a floor vertex without its number.
bool LeerSituacionEspacio(const LeerBDL& bloque, SituacionEspacio& e, std::string& localizacion) {
    bloque.LeerTexto("POLYGON =", e.poligono);
    bloque.LeerReal("AZIMUTH ", e.azimut);
    bloque.LeerReal(" X ", e.x);
    bloque.LeerReal(" Y ", e.y);
    bloque.LeerReal(" X ", e.xyExacto.x);
    bloque.LeerReal(" Y ", e.xyExacto.y);
    bloque.LeerReal(" Z ", e.z);
    // Set beforehand so that a space without LOCATION has a defined text: "none" names no floor
    // vertex, which ClaveVerticeEspacio answers with enVertice false and valida true.
    localizacion = "none";
    bloque.LeerTexto("LOCATION", localizacion);
    bool valida = true;
    e.enVertice = ClaveVerticeEspacio(localizacion, e.claveVertice, valida);
    return valida;
}

// The outline's vertices as written, when it has the two first ones and at least three.
bool LeerContornoEspacio(const LeerBDL& poligono, std::vector<Punto2Exacto>& contorno) {
    // The tests are those of LeerEspacio, but a failure answers false instead of ending the run,
    // since this serves the first pass, which skips what it cannot place. A result other than 0
    // from LeerListaRealesFija counts as a missing or malformed pair.
    std::vector<float> v1;
    std::vector<float> v2;
    if (poligono.LeerListaRealesFija("V1", 2, v1) != 0 ||
        poligono.LeerListaRealesFija("V2", 2, v2) != 0) {
        return false;
    }
    const int n = poligono.ContarVertices();
    if (n < 3) {
        return false;
    }
    std::vector<VerticeBDLExacto> exactos;
    poligono.LeerVertices(exactos, n);
    contorno.clear();
    contorno.reserve(exactos.size());
    for (const VerticeBDLExacto& v : exactos) {
        contorno.push_back({v.x, v.y});
    }
    return !contorno.empty();
}

}  // namespace

// Answers whether the space is placed at a vertex of its floor's polygon, and leaves that vertex's
// key in clave. "FLOOR-SPACE" gives V1, "FLOOR-V3" gives V3 and "FLOOR-V12" gives V12; "FLOOR-V"
// alone answers true with valida false, which the callers treat as a bad LOCATION. A text without
// "FLOOR-V" answers false and leaves clave at V1, so the key means something only when the answer
// is true.
bool ClaveVerticeEspacio(const std::string& localizacion, std::string& clave, bool& valida) {
    clave = "V1";
    valida = true;
    if (localizacion == "FLOOR-SPACE") {
        return true;
    }
    if (localizacion.find("FLOOR-V") == std::string::npos) {
        return false;
    }
    // The vertex number is the eighth character and, when it is a digit, the ninth.
    if (localizacion.size() < 8 || !std::isdigit(static_cast<unsigned char>(localizacion[7]))) {
        valida = false;
        return true;
    }
    clave = std::string("V") + localizacion[7];
    if (localizacion.size() > 8 && std::isdigit(static_cast<unsigned char>(localizacion[8]))) {
        clave += localizacion[8];
    }
    return true;
}

// Every space's first vertex placed, before any element is made: the building's frame and the
// distance rule. A floor or space this pass cannot place is left to the reading that follows,
// which names it in text order.
void Edificio::FijarMarcoEdificio() {
    // posiciones, nombres and plantas run in parallel, one entry per space that could be placed.
    // They are filled together at the end of the inner loop, after the last continue, so one index
    // serves all three.
    std::vector<PosicionEspacio> posiciones;
    std::vector<std::string> nombres;
    // The floor of each space that places it by its own AZIMUTH, X or Y: its name and values.
    std::vector<std::optional<PlantaQueSitua>> plantas;
    Punto2Exacto primerVertice;
    std::vector<Punto2Exacto> contorno;
    for (const ObjetoEnTexto& planta : ObjetosEnTramo(lector_, 0, LeerBDL::npos, "FLOOR ")) {
        bool hay = false;
        const auto bloque = LeerBDL::CrearDeObjeto(lector_, "FLOOR ", planta.nombre, hay);
        if (!hay) {
            continue;
        }
        SituacionPlanta p;
        LeerSituacionPlanta(*bloque, p);
        // Read again apart from p.azimut, starting from kNoDado, so that ValoresDePlanta can tell
        // a floor that gives no AZIMUTH from one that gives a value.
        double azimut = kNoDado;
        bloque->LeerReal("AZIMUTH ", azimut);
        const std::string valores = ValoresDePlanta(azimut, p.xyExacto.x, p.xyExacto.y);
        // A floor that keeps the polygon but none of its own placement. Placing each space on it
        // as well as on the real floor shows how much of a distance comes from the floor's
        // AZIMUTH, X and Y.
        SituacionPlanta sinSituar;
        sinSituar.poligono = p.poligono;
        bool conPoligono = false;
        // Only the flag matters here: a space located at a floor vertex cannot be placed when the
        // floor's polygon is not found.
        LeerBDL::CrearDeObjeto(lector_, "POLYGON ", p.poligono, conPoligono);
        // The search starts one past this floor's header so that it finds the next one and not the
        // same again; the spaces between the two belong to this floor.
        const std::size_t fin = SiguienteCabecera(lector_, "FLOOR ", planta.cabecera + 1);
        for (const ObjetoEnTexto& espacio :
             ObjetosEnTramo(lector_, planta.cabecera, fin, "SPACE ")) {
            bool conBloque = false;
            const auto bloqueEspacio =
                LeerBDL::CrearDeObjeto(lector_, "SPACE ", espacio.nombre, conBloque);
            int multiplicador = 0;
            if (conBloque) {
                bloqueEspacio->LeerEntero("MULTIPLIED ", multiplicador);
            }
            SituacionEspacio e;
            std::string localizacion;
            // The order of the tests matters. The block is known to exist before it is read, and
            // LeerSituacionEspacio has filled e before e.enVertice is looked at. Multiplied spaces
            // are left out, as LeerEspacio gives them no geometry either.
            if (!conBloque || multiplicador != 0 ||
                !LeerSituacionEspacio(*bloqueEspacio, e, localizacion) ||
                (e.enVertice && !conPoligono)) {
                continue;
            }
            bool conContorno = false;
            const auto poligono =
                LeerBDL::CrearDeObjeto(lector_, "POLYGON ", e.poligono, conContorno);
            if (!conContorno || !LeerContornoEspacio(*poligono, contorno)) {
                continue;
            }
            // The vertex as written in the polygon, before any placement. It is needed beside the
            // placed one because the coordinates themselves may already be far from the map's
            // origin.
            if (posiciones.empty()) {
                primerVertice = contorno.front();
            }
            // The floor is noted as placing the space only when the space hangs from a floor
            // vertex and the floor gives values of its own; otherwise the entry stays empty and
            // the message below cannot name that floor.
            const bool situadaPorPlanta = e.enVertice && !valores.empty();
            posiciones.push_back({PosicionExacta(p, e, contorno.front()),
                                  PosicionExacta(sinSituar, e, contorno.front())});
            nombres.push_back(espacio.nombre);
            plantas.push_back(situadaPorPlanta ? std::optional(PlantaQueSitua{
                                                     planta.nombre, espacio.nombre, valores})
                                               : std::nullopt);
        }
    }
    // With no space placed the frame members keep their values, and the calls to front() below
    // would have no element to take.
    if (posiciones.empty()) {
        return;
    }
    std::vector<Punto2Exacto> situadas;
    situadas.reserve(posiciones.size());
    for (const PosicionEspacio& p : posiciones) {
        situadas.push_back(p.situada);
    }
    // The index that comes back refers to situadas, which has the order of posiciones, so it also
    // picks the name and floor of the distant space. Distances are told from the first space,
    // hence front() in the message.
    if (const auto lejano = EspacioFueraDelEdificio(situadas)) {
        const std::size_t i = lejano->indice;
        const PlantasQueAlejan culpables = PlantasQueLosAlejan(posiciones.front(), posiciones[i]);
        std::vector<PlantaQueSitua> situan;
        // A floor is named only when it takes part in the separation and has values to show. The
        // list may end up empty, and the message then goes out with the two spaces alone.
        if (culpables.primero && plantas.front()) {
            situan.push_back(*plantas.front());
        }
        if (culpables.lejano && plantas[i]) {
            situan.push_back(*plantas[i]);
        }
        Fatal(MensajeEspaciosLejanos(nombres.front(), nombres[i], lejano->distancia, situan));
    }
    // Written or placed far from the map's origin, the points are taken from the first space's.
    enObra = EnCoordenadasDeObra(situadas.front()) || EnCoordenadasDeObra(primerVertice);
    // Outside site coordinates the origin is zero, so local and map coordinates are the same.
    // Otherwise the first space's placed vertex becomes the local zero, and whatever is written on
    // the map has to add it back.
    origenLocal = enObra ? situadas.front() : Punto2Exacto{};
    centroPoligonosPropios = CentroGiroPoligonoPropio(primerVertice);
}

void Edificio::LeerPlantasYEspacios() {
    // Must come first: LeerEspacio chooses how to build its points by enObra, which is settled
    // here from all the spaces together.
    FijarMarcoEdificio();
    indiceEspacio = 0;
    for (const ObjetoEnTexto& planta : ObjetosEnTramo(lector_, 0, LeerBDL::npos, "FLOOR ")) {
        const std::vector<ObjetoEnTexto> espacios = LeerPlanta(planta);
        for (const ObjetoEnTexto& espacio : espacios) {
            LeerEspacio(espacio);
            // indiceEspacio is the slot that LeerEspacio fills in the tables by space, so it may
            // advance only after both the reading and this name. It advances for multiplied spaces
            // too, which keeps the tables in step with nombresEspacios.
            nombrePlantaEspacio[static_cast<std::size_t>(indiceEspacio)] = planta.nombre;
            ++indiceEspacio;
        }
        // The floor's polygon block is held in plantaActual while its spaces are read and released
        // before the next floor.
        plantaActual.bloquePoligono.reset();
    }
    // Every space must follow a floor: otherwise its tables would be read for another space.
    const auto leidos = static_cast<std::size_t>(indiceEspacio);
    // When all the spaces have been read there is no name at position leidos, so the text is
    // chosen by a condition instead of indexing past the end.
    ComprobarFatal(leidos == nombresEspacios.size(),
                   "El espacio " +
                       (leidos < nombresEspacios.size() ? nombresEspacios[leidos] : "") +
                       " no pertenece a ninguna planta");
}

// Makes the floor the current one, replacing plantaActual whole so that nothing of the previous
// floor remains, and answers its spaces in text order. Unlike the first pass, it demands both the
// floor's block and its polygon.
std::vector<ObjetoEnTexto> Edificio::LeerPlanta(const ObjetoEnTexto& planta) {
    const std::string& nombre = planta.nombre;
    const auto bloque = ObjetoRequerido(lector_, "FLOOR ", nombre);
    SituacionPlanta p;
    p.nombre = nombre;
    LeerSituacionPlanta(*bloque, p);
    p.bloquePoligono = ObjetoRequerido(lector_, "POLYGON ", p.poligono);

    p.inicioBloque = planta.cabecera;
    p.finBloque = SiguienteCabecera(lector_, "FLOOR ", planta.cabecera + 1);
    plantaActual = std::move(p);
    return ObjetosEnTramo(lector_, plantaActual.inicioBloque, plantaActual.finBloque, "SPACE ");
}

void Edificio::LeerEspacio(const ObjetoEnTexto& espacio) {
    const std::string& nombre = espacio.nombre;
    const auto i = static_cast<std::size_t>(indiceEspacio);
    // The name has to match the list at this index. If the list is A, B and A stands before the
    // first floor, the first space reached is B while slot 0 holds A: the run ends naming A, the
    // space without a floor, and not B.
    ComprobarFatal(i < nombresEspacios.size() && nombresEspacios[i] == nombre,
                   "El espacio " + (i < nombresEspacios.size() ? nombresEspacios[i] : nombre) +
                       " no pertenece a ninguna planta");
    const auto bloque = ObjetoRequerido(lector_, "SPACE ", nombre);

    int multiplicador = 0;
    bloque->LeerEntero("MULTIPLIED ", multiplicador);
    multiplicado[i] = multiplicador;
    // A multiplied space leaves only its multiplier: its outline, area, height and walls are not
    // set here. Code that goes through the tables by space must look at multiplicado first.
    if (multiplicador != 0) {
        return;
    }

    SituacionEspacio e;
    e.nombre = nombre;
    // The floor's SPACE-HEIGHT is the starting value, and the space's own HEIGHT replaces it when
    // given. The check comes after both, so a bad height inherited from the floor is caught too.
    e.altura = plantaActual.alturaEspacios;
    bloque->LeerReal("HEIGHT ", e.altura);
    ComprobarFatal(e.altura > 0.0F,
                   "Error Grave de Definición Geométrica. La altura del espacio " + nombre +
                       " es = " + plataforma::FormatoC("%.15g", static_cast<double>(e.altura)) +
                       " y debe ser >0");

    std::string localizacion;
    const bool valida = LeerSituacionEspacio(*bloque, e, localizacion);
    ComprobarFatal(valida,
                   "El espacio " + nombre + " tiene mal definido LOCATION = " + localizacion);

    const auto poligono = ObjetoRequerido(lector_, "POLYGON ", e.poligono);
    std::vector<float> v1;
    std::vector<float> v2;
    ComprobarFatal(poligono->LeerListaRealesFija("V1", 2, v1) == 0 &&
                       poligono->LeerListaRealesFija("V2", 2, v2) == 0,
                   "Poligono mal definido: " + e.poligono);
    const int n = poligono->ContarVertices();
    ComprobarFatal(n >= 3, "Poligono mal definido: " + e.poligono);
    // The vertices are read in two forms because the points are built from one or the other: the
    // exact ones when the building uses a local origin, the plain ones otherwise. The exact ones
    // also serve for the origin and the sense of the outline in both cases.
    std::vector<VerticeBDL> vertices;
    poligono->LeerVertices(vertices, n);
    std::vector<VerticeBDLExacto> exactos;
    poligono->LeerVertices(exactos, n);
    std::vector<Punto2Exacto> contorno;
    contorno.reserve(exactos.size());
    for (const VerticeBDLExacto& v : exactos) {
        contorno.push_back({v.x, v.y});
    }

    e.inicioBloque = espacio.cabecera;
    e.finBloque = SiguienteCabecera(lector_, "SPACE ", espacio.cabecera + 1);
    // From here on e has been moved from; the rest of the reading must use espacioActual.
    espacioActual = std::move(e);

    std::vector<Point3> puntos;
    puntos.reserve(static_cast<std::size_t>(n));
    const float z = plantaActual.z + espacioActual.z;
    FijarOrigenEspacio(contorno.front());
    // The sense is taken from the outline as written and kept in espacioActual, since the points
    // are turned round just below and would no longer show it.
    espacioActual.horario = ContornoHorario(contorno);
    if (enObra) {
        for (const Punto2Exacto& v : contorno) {
            puntos.emplace_back(XEspacio(v.x), YEspacio(v.y), z);
        }
    } else {
        for (int k = 0; k < n; ++k) {
            const VerticeBDL& v = vertices[static_cast<std::size_t>(k)];
            puntos.emplace_back(v.x, v.y, z);
        }
    }
    // Clockwise outlines are reversed before they are placed, so the polygon, contornosEspacio and
    // the extent are all made from points in one sense.
    if (espacioActual.horario) {
        InvertirSentido(puntos);
    }
    SituarPuntosEspacio(puntos);
    const auto planta = PoligonoDePuntos(puntos, false, nombre);
    contornosEspacio[i] = puntos;
    espacioActual.extension = ExtensionDe(puntos);

    // The area of the placed polygon is the default; an AREA in the block replaces it, and the
    // height worked out from VOLUME then uses that given area.
    float area = static_cast<float>(planta->DameArea());
    bloque->LeerReal(" AREA ", area);
    areasEspacio[i] = area;
    float volumen = 0.0F;
    // LeerReal answers 0 when the key was read. The volume then rules over the height: 300 over an
    // area of 100 stores 3 in alturasEspacio, whatever HEIGHT says. espacioActual.altura keeps the
    // height read before. The area is checked first because it divides.
    if (bloque->LeerReal("VOLUME ", volumen) == 0) {
        ComprobarFatal(area > 0.0F, "El espacio " + nombre + " tiene VOLUME y su area no es > 0");
        alturasEspacio[i] = volumen / area;
    } else {
        alturasEspacio[i] = espacioActual.altura;
    }

    // The walls are looked for between this space's header and the next one, so each list holds
    // only objects written under this space.
    const std::size_t inicio = espacioActual.inicioBloque;
    const std::size_t fin = espacioActual.finBloque;
    MurosEspacio& muros = murosEspacio[i];
    muros.exteriores = ObjetosEnTramo(lector_, inicio, fin, "EXTERIOR-WALL ");
    muros.cubiertas = ObjetosEnTramo(lector_, inicio, fin, "ROOF ");
    muros.interiores = ObjetosEnTramo(lector_, inicio, fin, "INTERIOR-WALL ");
    muros.enterrados = ObjetosEnTramo(lector_, inicio, fin, "UNDERGROUND-WALL ");
    // Last, once the current floor and space, the outline and the four wall lists of this space
    // are in place.
    CrearMuros();
}

}  // namespace motor
