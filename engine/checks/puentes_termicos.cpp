/*
 * Turns the edges where element outlines meet into thermal bridges and hands their effect to the
 * elements. CalcularPuentesTermicos drives it: the edges are extracted, the values of each bridge
 * type are settled, each edge is classified, and only then are bridges and ground perimeters
 * shared out, since both steps read the bridge elements that the classification stores in the
 * contour. Type numbers are positions in reglas.tipos, and the table of values follows the same
 * order. Contours refer to elements by their index in the element table, so that table must not be
 * reordered while they are in use. The text output only reads the finished contours.
 */
#include "engine/checks/puentes_termicos.h"

#include <cmath>

#include "common/leer_bdl.h"
#include "engine/core/error_fatal.h"
#include "engine/core/plinea.h"
#include "engine/core/poliarea.h"
#include "engine/core/valores_por_defecto.h"
#include "platform/ficheros.h"
#include "platform/numeros.h"

namespace motor {
namespace {

constexpr float kPi = 3.141592F;

bool EsHueco(const Elemento& e) {
    return e.tipo == TiposElemento::kVentana || e.tipo == TiposElemento::kPuertaOpaca;
}

Vector3 Direccion(const Point3& desde, const Point3& hasta) {
    return Normalizado(hasta - desde);
}

// From the edge's first end into the face: the first node off the edge's forward ray.
Vector3 DireccionHaciaCara(const PoliArea& cara, const Point3& a, const Vector3& d,
                           float tolerancia) {
    // Works on the first outline of the face. Without nodes it answers the zero vector, which
    // gives no direction.
    const PLinea* contorno = cara.DameContorno(0);
    if (contorno == nullptr || contorno->NumeroNodos() == 0) {
        return Vector3();
    }
    const Point3* elegido = nullptr;
    for (int i = 0; i < contorno->NumeroNodos() && elegido == nullptr; ++i) {
        const Point3* p = contorno->Nodo(i);
        if (p == nullptr) {
            continue;
        }
        const Vector3 ap = *p - a;
        const double m = Modulo(ap);
        // A node is skipped when it coincides with a or when the cosine of its direction with d is
        // within the tolerance of 1, that is, when it lies on the edge ahead. A node straight
        // behind a has cosine -1, differs from 1 by 2 and is accepted.
        if (m > tolerancia && std::fabs(Escalar(Normalizado(ap), d) - 1.0) >= tolerancia) {
            elegido = p;
        }
    }
    // When no node leaves the edge's ray, the last one is taken so that there is still a direction
    // to return.
    if (elegido == nullptr) {
        elegido = contorno->Nodo(contorno->NumeroNodos() - 1);
    }
    return elegido == nullptr ? Vector3() : Direccion(a, *elegido);
}

Vector3 NormalDe(const PoliArea& p) {
    Vector3 n;
    p.DameNormal(n);
    return Normalizado(n);
}

}  // namespace

ReglasPuentes ReglasPuentesDeDefectos(const ValoresPorDefecto& defectos) {
    ReglasPuentes r;
    r.variasOpciones = defectos.severalOptions;
    r.toleranciaPtl = defectos.toleranciaPtl;
    r.tolHorFrenteForjado = defectos.tolHorFrenteForjado;
    r.tipos = defectos.puentesTermicos;
    return r;
}

// The result has one entry per type, in the order of reglas.tipos, because ClasificarPuente uses
// the chosen type's number as index in both. A null entrada leaves the defaults as they are.
std::vector<ValorPuente> ValoresPuentes(const ReglasPuentes& reglas, const LeerBDL* entrada) {
    std::vector<ValorPuente> valores;
    valores.reserve(reglas.tipos.size());
    for (const TipoPuente& t : reglas.tipos) {
        ValorPuente v{t.ttl, t.frsi};
        if (entrada != nullptr) {
            bool encontrado = false;
            auto objeto = LeerBDL::CrearDeObjeto(*entrada, "THERMAL-BRIDGE", t.nombre, encontrado);
            if (encontrado) {
                objeto->LeerReal("TTL =", v.psi);
                // A negative answer means that FRSI was not read, and only then is EFE tried; with
                // both present FRSI wins. If neither is there, the default fRsi remains.
                if (objeto->LeerReal("FRSI =", v.fRsi) < 0) {
                    objeto->LeerReal("EFE =", v.fRsi);
                }
            }
        }
        valores.push_back(v);
    }
    return valores;
}

// An edge with one element takes the isolated type, which depends on whether that element is an
// opening. With two or more, the outside faces are gathered, and a type is looked for only if
// there are exactly two of them, since the angle is measured between a pair. Other edges get no
// type but still keep their bridge elements.
void ClasificarPuente(ElementContour& contorno, const TablaElementos& elementos,
                      const ReglasPuentes& reglas, const std::vector<ValorPuente>& valores,
                      float tolerancia) {
    const Point3 a = contorno.extremoInicial;
    const Vector3 d = Direccion(a, contorno.extremoFinal);
    const int n = contorno.NumeroElementos();
    int elegido = -1;
    std::vector<int> elementosPuente;

    if (n == 1) {
        const int e = contorno.DameElemento(0);
        elegido = ElegirTipoPuenteAislado(reglas, EsHueco(*elementos[e]));
        elementosPuente.push_back(e);
    } else if (n >= 2) {
        std::vector<const PoliArea*> caras;
        AristaPuente arista;
        // The angle limit becomes a limit on the vertical part of a unit normal. With 30 degrees
        // the cosine is about 0.866, so an interior element counts as a slab when its normal is
        // less than about 30 degrees from the vertical; the added tolerance makes the test
        // slightly stricter.
        const float umbralForjado =
            std::fabs(std::cos(reglas.tolHorFrenteForjado * kPi / 180.0F)) + tolerancia;
        for (int k = 0; k < n; ++k) {
            const int id = contorno.DameElemento(k);
            const Elemento& e = *elementos[id];
            // Faces and element ids are added in pairs. An element with two outside faces enters
            // twice, and in RepartirPuentes it then receives two shares.
            for (int cara = 0; cara < 2; ++cara) {
                if (CaraExterior(e, cara) && e.superficies[cara] != nullptr) {
                    caras.push_back(e.superficies[cara].get());
                    elementosPuente.push_back(id);
                }
            }
            if (EsInterior(e) && e.superficies[Elemento::kCara1] != nullptr) {
                const Vector3 normal = NormalDe(*e.superficies[Elemento::kCara1]);
                if (std::fabs(normal.z) >= umbralForjado) {
                    arista.forjadoInterior = true;
                }
            }
            if (e.tipo == TiposElemento::kUnderground) {
                ++arista.numTerreno;
            }
        }
        // More elements than outside faces means that some element brought none: three elements
        // with two outside faces leave one interior. This needs the complete list of faces, so it
        // comes after the loop.
        arista.hayInteriores = n > static_cast<int>(caras.size());
        if (caras.size() == 2) {
            const Vector3 w1 = DireccionHaciaCara(*caras[0], a, d, tolerancia);
            const Vector3 w2 = DireccionHaciaCara(*caras[1], a, d, tolerancia);
            arista.angulo =
                AnguloEntreCaras(NormalDe(*caras[0]), NormalDe(*caras[1]), w1, w2, tolerancia);
            // The edge is vertical when its unit direction has practically no x or y component.
            arista.vertical = std::fabs(d.x) <= tolerancia && std::fabs(d.y) <= tolerancia;
            elegido = ElegirTipoPuente(reglas, arista);
        }
    }

    // elegido stays negative when no type applies, and it must not reach the tables as an index.
    // The contour then gets a bridge with zero transmittance and fRsi 1, which adds no loss.
    if (elegido >= 0) {
        const ValorPuente& v = valores[static_cast<std::size_t>(elegido)];
        contorno.PonerPuente(elegido, v.psi, v.fRsi, reglas.tipos[elegido].nombre);
    } else {
        contorno.PonerPuente(-1, 0.0F, 1.0F, "default");
    }
    contorno.PonerElementosPuente(elementosPuente);
}

void RepartirPuentes(const std::vector<ElementContour>& contornos,
                     const TablaElementos& elementos) {
    for (const ElementContour& c : contornos) {
        const int f = c.NumeroElementosPuente();
        if (f == 0) {
            continue;
        }
        // The shares of one contour add up to 1: two bridge elements take 0.5 each. Contours
        // without bridge elements were skipped above, which also keeps this division from having a
        // zero below it.
        const float cuota = 1.0F / static_cast<float>(f);
        const float longitud = c.DameLongitud();
        for (int k = 0; k < f; ++k) {
            elementos[c.DameElementoPuente(k)]->AcumularPuente(c.tipoPuente, c.transmitanciaLineal,
                                                               c.fRsiPuente, longitud, cuota);
        }
    }
}

void AsignarPerimetrosTerreno(const std::vector<ElementContour>& contornos,
                              const TablaElementos& elementos) {
    for (const ElementContour& c : contornos) {
        for (int k = 0; k < c.NumeroElementosPuente(); ++k) {
            Elemento& e = *elementos[c.DameElementoPuente(k)];
            // Only ground elements that are not walls take the length, and the break stops at the
            // first, so an edge shared by two ground floors is counted once.
            if (e.tipo == TiposElemento::kUnderground && !e.esMuro) {
                e.AnadirPerimetro(c.DameLongitud());
                break;
            }
        }
    }
    // The perimeters are closed in a second pass, when all the contours have added their lengths.
    // Ground walls are closed too, though they received no length above.
    for (const auto& e : elementos) {
        if (e->tipo == TiposElemento::kUnderground) {
            e->CerrarPerimetro();
        }
    }
}

std::vector<ElementContour> CalcularPuentesTermicos(const TablaElementos& elementos,
                                                    const ReglasPuentes& reglas,
                                                    const LeerBDL* entrada, float tolerancia,
                                                    int multiplicadorContornos) {
    TablaContornos tabla = ExtraerContornos(elementos, multiplicadorContornos);
    const std::vector<ValorPuente> valores = ValoresPuentes(reglas, entrada);
    for (int i = 0; i < tabla.Numero(); ++i) {
        ClasificarPuente(tabla[i], elementos, reglas, valores, tolerancia);
    }
    RepartirPuentes(tabla.Contornos(), elementos);
    AsignarPerimetrosTerreno(tabla.Contornos(), elementos);
    // Contornos() belongs to the local table, so it is moved out instead of copied. This must stay
    // the last use of the table.
    return std::move(tabla.Contornos());
}

std::string TextoPuentes(const std::vector<ElementContour>& contornos, Punto2Exacto origen) {
    std::string texto;
    for (std::size_t k = 0; k < contornos.size(); ++k) {
        const ElementContour& c = contornos[k];
        // The line break goes before each record, so the text begins with an empty line and does
        // not end in a break. Indices start at 0.
        texto += plataforma::FormatoC("\n%d", static_cast<int>(k));
        const Point3& a = c.extremoInicial;
        const Point3& b = c.extremoFinal;
        // Only x and y are taken back to the map; the local origin has no height, so z is written
        // as it is.
        for (const double v : {CoordenadaEnMapa(a.x, origen.x), CoordenadaEnMapa(a.y, origen.y),
                               static_cast<double>(a.z), CoordenadaEnMapa(b.x, origen.x),
                               CoordenadaEnMapa(b.y, origen.y), static_cast<double>(b.z)}) {
            texto += FormatoFinito("\t%f", v, "puentes.dat, contorno " + std::to_string(k));
        }
        for (int id : c.elementosContorno) {
            texto += plataforma::FormatoC("\t%d", id);
        }
    }
    return texto;
}

void EscribirPuentes(const std::filesystem::path& ruta,
                     const std::vector<ElementContour>& contornos, Punto2Exacto origen) {
    // The line ends are converted only on writing; TextoPuentes itself works with "\n".
    ComprobarFatal(plataforma::EscribirFichero(
                       ruta, plataforma::ConFinesDeLineaCrLf(TextoPuentes(contornos, origen))),
                   "No se puede escribir el fichero: " + ruta.string());
}

}  // namespace motor
