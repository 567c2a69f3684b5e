/*
 * Takes non-level interior partitions out of the element table and generates new walls on the
 * edges of its floors. GenerarParticiones drives this: it gathers floor edges as segments, drops
 * those with an outside or party wall standing on them, gives each remaining one its zones, and
 * appends a wall and a text record for each accepted segment. Segments refer to elements by table
 * index, so the table must not be reordered between the search and the assignment of zones.
 * OrdenarElementosPorZona and NumerarMuros are separate passes over the table, and
 * EscribirParticio writes the record text to disk.
 */
#include "engine/checks/particiones.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "engine/checks/contornos_edificio.h"
#include "engine/core/error_fatal.h"
#include "engine/core/poliarea.h"
#include "platform/ficheros.h"
#include "platform/numeros.h"

namespace motor {

namespace {

constexpr const char* kSegmentoTresZonas =
    "Error Grave de Definici\xF3n Geom\xE9trica. Provoca que: el numero de zonas que separa el "
    "segmento-particion es tres o mas.";

constexpr std::string_view kParedMedianera = "PARTY-WALL";

Vector3 NormalDe(const PoliArea* poligono) {
    Vector3 normal;
    if (poligono != nullptr) {
        poligono->DameNormal(normal);
    }
    return normal;
}

// A vector shorter than 1e-10 is divided by 1 instead of its length, so it stays near zero and no
// division by zero occurs. QuitarParticionesInteriores then takes it for horizontal and keeps the
// element.
Vector3 Normalizada(Vector3 v) {
    double longitud = Modulo(v);
    if (longitud < 1e-10) {
        longitud = 1.0;
    }
    return Vector3(static_cast<float>(v.x / longitud), static_cast<float>(v.y / longitud),
                   static_cast<float>(v.z / longitud));
}

bool EsMedianera(const Elemento& e) {
    return EsInterior(e) && e.adyacencia == kParedMedianera;
}

// The outline a partition segment is looked for on: the outside face's, else the first face's.
const PoliArea* ContornoSegmentos(const Elemento& e) {
    const PoliArea* exterior = ContornoExterior(e);
    return exterior != nullptr ? exterior : e.superficies[Elemento::kCara1].get();
}

// A floor for the segment search: level, and below its zone when it has an outside face or is
// a party wall.
bool EsSueloParaSegmentos(const Elemento& e, float tolerancia) {
    const Vector3 n = NormalDe(ContornoSegmentos(e));
    // The normal is used as DameNormal gives it, without normalising, so tolerancia applies to its
    // raw components.
    const bool nivelado = std::fabs(n.x) <= tolerancia && std::fabs(n.y) <= tolerancia;
    if (!nivelado) {
        return false;
    }
    if (TieneCaraExterior(e) || EsMedianera(e)) {
        return n.z < 0.0F;
    }
    return true;
}

float ZMaxima(const PoliArea& poligono) {
    const PLinea* contorno = poligono.DameContorno(0);
    // This value is returned when there is no outline or no node. BuscarSegmentosParticion then
    // finds no segment below it, so such a wall removes nothing.
    float zmax = -1e30F;
    for (int i = 0; contorno != nullptr && i < contorno->NumeroNodos(); ++i) {
        if (const Point3* p = contorno->Nodo(i)) {
            zmax = std::max(zmax, p->z);
        }
    }
    return zmax;
}

// Node order decides which way the face looks, which is why CrearParticiones passes the same
// corners in opposite orders for the two sides of a wall.
std::unique_ptr<PoliArea> Cuadrilatero(const Point3& p0, const Point3& p1, const Point3& p2,
                                       const Point3& p3) {
    auto linea = std::make_unique<PLinea>(4);
    linea->PonerNodo(0, p0);
    linea->PonerNodo(1, p1);
    linea->PonerNodo(2, p2);
    linea->PonerNodo(3, p3);
    auto poligono = std::make_unique<PoliArea>(1);
    poligono->PonerContorno(0, std::move(linea));
    poligono->Inicializar();
    return poligono;
}

}  // namespace

TablaElementos QuitarParticionesInteriores(TablaElementos& elementos,
                                           std::span<const bool> habitables) {
    const auto haciaNoHabitable = [habitables](const Elemento& e) {
        return std::any_of(e.idCaras.begin(), e.idCaras.end(), [habitables](int id) {
            // Negative face ids stand for zones: -1 is zone 0 and -3 is zone 2. Working in long
            // long avoids overflow at the lowest int. Ids of zero or more give a negative z and
            // are ignored, and a zone past the end of habitables does not count as uninhabitable.
            const long long z = -1LL - id;
            return z >= 0 && static_cast<std::size_t>(z) < habitables.size() &&
                   !habitables[static_cast<std::size_t>(z)];
        });
    };
    TablaElementos quedan;
    TablaElementos retirados;
    for (auto& elemento : elementos) {
        const Vector3 n = Normalizada(NormalDe(elemento->superficies[Elemento::kCara1].get()));
        const bool horizontal = std::fabs(n.x) < 0.001F && std::fabs(n.y) < 0.001F;
        const bool medianera =
            elemento->tipo == TiposElemento::kMuro1D && elemento->adyacencia == kParedMedianera;
        const bool losaNoHabitable = CercaDelNivel(*elemento) && haciaNoHabitable(*elemento);
        // Level elements stay through horizontal alone, so losaNoHabitable matters only for those
        // that miss the 0.001 limit. Both lists keep the table order.
        if (EsInterior(*elemento) && !horizontal && !medianera && !losaNoHabitable) {
            retirados.push_back(std::move(elemento));
        } else {
            quedan.push_back(std::move(elemento));
        }
    }
    elementos = std::move(quedan);
    return retirados;
}

TablaContornos BuscarSegmentosParticion(const TablaElementos& elementos, float tolerancia,
                                        int capacidad) {
    TablaContornos segmentos;
    segmentos.Reservar(static_cast<std::size_t>(std::max(capacidad, 0)));
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        const Elemento& e = *elementos[i];
        const PoliArea* contorno = ContornoSegmentos(e);
        if (contorno == nullptr || !EsSueloParaSegmentos(e, tolerancia)) {
            continue;
        }
        for (const auto& arista : AristasDeContorno(*contorno)) {
            // The index i is stored with the edge, and ZonasDeSegmento later uses it to look up
            // the element in the same table.
            segmentos.InsertarContorno(arista, static_cast<int>(i));
        }
    }
    // A segment goes where an outside wall or a party wall stands on it (reaching above it).
    std::vector<bool> quitar(static_cast<std::size_t>(segmentos.Numero()), false);
    for (const auto& elemento : elementos) {
        const Elemento& e = *elemento;
        const PoliArea* cara1 = e.superficies[Elemento::kCara1].get();
        // Floors are skipped because their own edges are the segments, and ordinary interior
        // elements because they do not remove any.
        if (cara1 == nullptr || EsSueloParaSegmentos(e, tolerancia) ||
            !(TieneCaraExterior(e) || EsMedianera(e))) {
            continue;
        }
        const float zmax = ZMaxima(*cara1);
        for (const auto& arista : AristasDeContorno(*cara1)) {
            for (const int s : segmentos.Solapados(arista)) {
                const ElementContour& segmento = segmentos[s];
                // With tolerancia 0.01 and a segment at z = 3, a wall from 3 to 6 removes it (3.01
                // < 6), while a wall from 0 to 3 that only ends there does not (3.01 < 3 fails).
                if ((segmento.extremoInicial.z + segmento.extremoFinal.z) / 2.0F + tolerancia <
                    zmax) {
                    quitar[static_cast<std::size_t>(s)] = true;
                }
            }
        }
    }
    // Segments go in one pass after the scan, because the flags and the results of Solapados are
    // indices into this table.
    segmentos.Quitar(quitar);
    return segmentos;
}

void ZonasDeSegmento(ElementContour& segmento, const TablaElementos& elementos) {
    std::vector<int> zonas;
    for (const int id : segmento.elementosContorno) {
        const Elemento& e = *elementos[static_cast<std::size_t>(id)];
        for (int cara = 0; cara < 2 && cara < static_cast<int>(e.idCaras.size()); ++cara) {
            const int idCara = e.idCaras[static_cast<std::size_t>(cara)];
            // Only a face that belongs to a zone and looks upwards adds its zone. With ids {-3,
            // -1} and only the first normal pointing up, the segment gets zone 2.
            if (idCara < 0 &&
                NormalDe(e.superficies[static_cast<std::size_t>(cara)].get()).z > 0.0F) {
                zonas.push_back(-1 - idCara);
            }
        }
    }
    segmento.PonerZonas(zonas);
    // The limit is tested on zonasSegmento as PonerZonas leaves it, not on the raw list gathered
    // above.
    if (segmento.zonasSegmento.size() < 3) {
        return;
    }
    // Name what the user wrote: the elements whose edge this is.
    std::string nombres;
    // The views point into the elements' own names, so the table must stay untouched while the
    // message is built. An element that appears twice is named once.
    std::vector<std::string_view> vistos;
    for (const int id : segmento.elementosContorno) {
        const std::string& nombre = elementos[static_cast<std::size_t>(id)]->nombre;
        if (std::find(vistos.begin(), vistos.end(), nombre) == vistos.end()) {
            vistos.push_back(nombre);
            nombres += (nombres.empty() ? "\"" : ", \"") + nombre + "\"";
        }
    }
    Fatal(std::string(kSegmentoTresZonas) + " El borde es de los elementos " + nombres);
}

// Three or more zones are fatal here too, so the rule holds even for segments that did not pass
// through ZonasDeSegmento. A single zone is accepted without looking at cubierto, and no zone at
// all gives no partition.
bool SegmentoDaParticion(const ElementContour& segmento) {
    const std::size_t n = segmento.zonasSegmento.size();
    ComprobarFatal(n < 3, kSegmentoTresZonas);
    if (n == 1) {
        return true;
    }
    return n == 2 && !segmento.cubierto && !segmento.SeparaMismaZona();
}

// Applies the same test as CrearParticiones, so the result equals the number of walls that
// function appends and the count it writes at the end of its text.
int ContarParticiones(const std::vector<ElementContour>& segmentos) {
    int numero = 0;
    for (const auto& segmento : segmentos) {
        numero += SegmentoDaParticion(segmento) ? 1 : 0;
    }
    return numero;
}

std::string RegistroParticion(const std::string& nombre, const std::string& nombrePlanta,
                              const std::string& nombreZona, const Point3& a, const Point3& b,
                              float altura, Punto2Exacto origen) {
    std::string registro = nombre + "*" + nombrePlanta + "*" + nombreZona + "*" +
                           plataforma::FormatoC("%d %d %d ", 4, 0, 4);
    // Same corner order as the first face in CrearParticiones: up at a, across to b, then down.
    // Each top corner is raised from its own end's z, so a sloping base gives a sloping top.
    const Point3 esquinas[] = {a, Point3(a.x, a.y, a.z + altura), Point3(b.x, b.y, b.z + altura),
                               b};
    for (const auto& p : esquinas) {
        // Only x and y are moved by the origin; z is written as it stands.
        for (const double v : {CoordenadaEnMapa(p.x, origen.x), CoordenadaEnMapa(p.y, origen.y),
                               static_cast<double>(p.z)}) {
            registro += FormatoFinito("%f ", v, "Particio.dat, " + nombre);
        }
    }
    return registro + "\n";
}

std::string CrearParticiones(TablaElementos& elementos,
                             const std::vector<ElementContour>& segmentos,
                             const ZonasParticion& zonas, const FabricaParticion& fabrica) {
    std::string texto;
    int registros = 0;
    for (const auto& segmento : segmentos) {
        if (!SegmentoDaParticion(segmento)) {
            continue;
        }
        const int zA = segmento.zonasSegmento.front();
        const int zB = segmento.zonasSegmento.back();
        const auto a = static_cast<std::size_t>(zA);
        const auto b = static_cast<std::size_t>(zB);
        // A negative zone turns into a huge size_t and fails this check as well. Names are checked
        // for the first zone only, since the record names just that one.
        ComprobarFatal(a < zonas.alturas.size() && b < zonas.alturas.size() &&
                           a < zonas.nombres.size() && a < zonas.nombrePlantaEspacio.size(),
                       "Particion sin zona: " + std::to_string(std::max(zA, zB)));
        // Zones 2.5 and 3.0 high give a wall of 2.75. With a single zone, front and back are the
        // same entry, so the mean is that zone's own height.
        const float h = (zonas.alturas[a] + zonas.alturas[b]) / 2.0F;
        const Point3 pA = segmento.extremoInicial;
        const Point3 pB = segmento.extremoFinal;
        const Point3 pAh(pA.x, pA.y, pA.z + h);
        const Point3 pBh(pB.x, pB.y, pB.z + h);
        const auto cara1 = Cuadrilatero(pA, pAh, pBh, pB);
        const auto cara2 = Cuadrilatero(pA, pB, pBh, pAh);
        const std::vector<float> medidas = {static_cast<float>(cara1->DameArea()),
                                            static_cast<float>(cara1->DamePerimetro())};
        // The ids reverse the zone coding: zones 2 and 5 become {-3, -6}, in the same order as
        // cara1 and cara2. On a level base 4 long and 2.75 high, medidas holds 11 and 13.5.
        std::unique_ptr<Elemento> particion = fabrica(medidas, {-1 - zA, -1 - zB});
        particion->PonerSuperficies(*cara1, *cara2);
        particion->PonerSuperficiesLocales(*cara1, *cara2);
        texto += RegistroParticion(particion->nombre, zonas.nombrePlantaEspacio[a],
                                   zonas.nombres[a], pA, pB, h, zonas.origen);
        elementos.push_back(std::move(particion));
        ++registros;
    }
    // The count closes the text even when nothing was generated, which gives a line break and 0.
    return texto + plataforma::FormatoC("\n%d", registros);
}

void OrdenarElementosPorZona(TablaElementos& elementos, std::span<const int> multiplicado) {
    // Each element's group: its first zone in zone order, then ground or not; the elements of
    // no zone form the last group. A stable counting sort by group keeps the table order inside
    // each group.
    const std::size_t sinZona = 2 * multiplicado.size();
    // Elements start in the last group and stay there if they have no zone, or if multiplicado is
    // nonzero for each of their zones.
    std::vector<std::size_t> grupos(elementos.size(), sinZona);
    std::vector<std::size_t> inicios(sinZona + 2, 0);
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        const Elemento& e = *elementos[i];
        std::size_t primera = multiplicado.size();
        for (const int id : e.idCaras) {
            if (id >= 0) {
                continue;
            }
            const auto z = static_cast<std::size_t>(-1 - static_cast<long long>(id));
            // Testing z < primera first keeps the index inside multiplicado and leaves the lowest
            // accepted zone. Ids {-4, -2} with both entries at 0 give zone 1, hence group 2, or 3
            // for a ground element.
            if (z < primera && multiplicado[z] == 0) {
                primera = z;
            }
        }
        if (primera < multiplicado.size()) {
            grupos[i] = 2 * primera + (e.tipo == TiposElemento::kUnderground ? 1 : 0);
        }
        // Counting one place to the right makes the running sum yield starts. Groups 2, 0, 2 leave
        // one element before group 2, so group 0 begins at 0 and group 2 at 1.
        ++inicios[grupos[i] + 1];
    }
    std::partial_sum(inicios.begin(), inicios.end(), inicios.begin());
    TablaElementos orden(elementos.size());
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        // The start of the group advances with each element placed, so elements of one group keep
        // their earlier order.
        orden[inicios[grupos[i]]++] = std::move(elementos[i]);
    }
    elementos = std::move(orden);
}

// Ground and other walls share one sequence from 1 in table order, and other types take no number.
// Adding or sorting elements afterwards leaves the numbers out of step with the table.
void NumerarMuros(TablaElementos& elementos) {
    int numero = 0;
    for (auto& e : elementos) {
        if (e->tipo == TiposElemento::kMuro1D || e->tipo == TiposElemento::kUnderground) {
            e->PonerNumeroCerramiento(++numero);
        }
    }
}

ResultadoParticiones GenerarParticiones(TablaElementos& elementos, const ZonasParticion& zonas,
                                        const FabricaParticion& fabrica, float tolerancia,
                                        int multiplicadorContornos) {
    ResultadoParticiones resultado;
    // Removal comes first because it rebuilds the table: the indices stored by the segment search
    // would otherwise point at the wrong elements, and old partitions would take part in it.
    resultado.retirados = QuitarParticionesInteriores(elementos, zonas.habitables);
    const int capacidad = CalcularCapacidadContornos(elementos, multiplicadorContornos);
    TablaContornos segmentos = BuscarSegmentosParticion(elementos, tolerancia, capacidad);
    // Zones must be set before counting, since SegmentoDaParticion decides from them.
    for (auto& segmento : segmentos.Contornos()) {
        ZonasDeSegmento(segmento, elementos);
    }
    resultado.numParticiones = ContarParticiones(segmentos.Contornos());
    elementos.reserve(elementos.size() + static_cast<std::size_t>(resultado.numParticiones));
    resultado.particio = CrearParticiones(elementos, segmentos.Contornos(), zonas, fabrica);
    return resultado;
}

// Line ends are converted to CR LF only here, so the text in ResultadoParticiones keeps plain line
// feeds. A failed write is fatal and names the path.
void EscribirParticio(const std::string& ruta, const std::string& texto) {
    ComprobarFatal(plataforma::EscribirFichero(ruta, plataforma::ConFinesDeLineaCrLf(texto)),
                   "No se puede escribir el fichero: " + ruta);
}

}  // namespace motor
