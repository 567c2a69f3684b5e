/*
 * Checks how wall edges become classified thermal bridges, and what is then stored in the walls
 * and written as text. The helpers build the geometry by hand: Poligono makes one face, Muro joins
 * a face and its reverse into an element, and Esquina sets two walls at a right angle. The corner
 * tests run CalcularPuentesTermicos with the table from Reglas and find the edge of interest by
 * how many elements meet there. A type's position in that table links everything: tipoPuente, the
 * values from ValoresPuentes and the per-wall totals are indexed by it.
 */
#include "engine/checks/puentes_termicos.h"

#include <gtest/gtest.h>

#include "common/leer_bdl.h"
#include "engine/core/error_fatal.h"
#include "engine/core/plinea.h"
#include "engine/core/poliarea.h"

namespace motor {
namespace {

std::unique_ptr<PoliArea> Poligono(std::vector<Point3> nodos) {
    auto contorno = std::make_unique<PLinea>(static_cast<int>(nodos.size()));
    for (std::size_t i = 0; i < nodos.size(); ++i) {
        contorno->PonerNodo(static_cast<int>(i), nodos[i]);
    }
    auto p = std::make_unique<PoliArea>(1);
    p->PonerContorno(0, std::move(contorno));
    // The contour has to be in place first: this call takes no arguments, so it can only work from
    // what the area already holds.
    p->Inicializar();
    return p;
}

ReglasPuentes Reglas() {
    ReglasPuentes r;
    const auto tipo = [](const char* nombre, const char* t, const char* particion, float min,
                         float max, float ttl, float frsi) {
        TipoPuente p;
        p.nombre = nombre;
        p.type = t;
        p.partition = particion;
        p.angleMin = min;
        p.angleMax = max;
        p.ttl = ttl;
        p.frsi = frsi;
        return p;
    };
    // Order matters, since the tests use positions 1 and 2 as literals. The two MASONRY types
    // cover the same 80 to 100 degrees and differ in their partition rule, so an interior wall
    // alone decides between them. The quotes belong to the names.
    r.tipos = {tipo("\"HUECO\"", "WINDOW-FRAME", "BOTH", 0, 360, 0.3F, 0.6F),
               tipo("\"ESQUINA-LIBRE\"", "MASONRY", "NO", 80, 100, 0.1F, 0.8F),
               tipo("\"ESQUINA\"", "MASONRY", "BOTH", 80, 100, 0.15F, 0.75F),
               tipo("\"AISLADO\"", "ISOLATED-WALL", "BOTH", 0, 360, 0.0F, 1.0F)};
    return r;
}

// An element whose first face (outside, or zone `zona1`) runs through the nodes as given and
// whose second face (towards zone 0) runs the other way.
std::unique_ptr<Elemento> Muro(std::vector<Point3> nodos, int idCara1, int idCara2,
                               const char* tipo = "onedimensional_wall") {
    DefectosElemento d;
    // The loop binds directly to a member of the temporary, which keeps the temporary alive. Going
    // through an accessor that returns a reference would leave it dangling before C++23.
    for (const TipoPuente& t : Reglas().tipos) {
        d.tiposPuente.push_back({t.nombre, t.ttl, t.frsi});
    }
    auto e = std::make_unique<Elemento>(d);
    e->DimensionarCaras(2);
    e->idCaras = {idCara1, idCara2};
    e->tipo = tipo;
    // Reversing the node order flips the normal, so the two faces of the wall look in opposite
    // directions.
    std::vector<Point3> inversa(nodos.rbegin(), nodos.rend());
    e->PonerSuperficies(*Poligono(nodos), *Poligono(inversa));
    return e;
}

// Two exterior walls of a building standing in x > 0, y > 0, meeting at the z axis, their
// outside faces' normals pointing out of the building: a convex corner.
TablaElementos Esquina() {
    TablaElementos t;
    // By the right-hand rule (4,0,0) x (0,0,3) points to -y, away from the building. Listing the
    // nodes the other way round would turn the corner inside out.
    t.push_back(Muro({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, 0, -1));
    t.push_back(Muro({{0, 4, 0}, {0, 0, 0}, {0, 0, 3}, {0, 4, 3}}, 1, -1));
    return t;
}

// Returns the first contour where exactly n elements meet, or nullptr. The pointer refers into the
// caller's vector, so that vector must outlive it; the tests also compare it by address.
const ElementContour* ContornoCon(const std::vector<ElementContour>& c, int n) {
    for (const ElementContour& x : c) {
        if (x.NumeroElementos() == n) {
            return &x;
        }
    }
    return nullptr;
}

TEST(PuentesTermicos, EsquinaConvexaSinParticion) {
    TablaElementos elementos = Esquina();
    const auto contornos = CalcularPuentesTermicos(elementos, Reglas(), nullptr, 0.005F);
    // Four edges per wall, the vertical one at the corner shared.
    ASSERT_EQ(contornos.size(), 7U);
    const ElementContour* esquina = ContornoCon(contornos, 2);
    ASSERT_NE(esquina, nullptr);
    EXPECT_EQ(esquina->nombrePuente, "\"ESQUINA-LIBRE\"");
    EXPECT_EQ(esquina->tipoPuente, 1);
    EXPECT_FLOAT_EQ(esquina->transmitanciaLineal, 0.1F);
    EXPECT_EQ(esquina->elementosPuente, (std::vector<int>{0, 1}));
    for (const ElementContour& c : contornos) {
        if (&c != esquina) {
            EXPECT_EQ(c.nombrePuente, "\"AISLADO\"");
        }
    }
    // The 3 m corner is shared half and half; its whole length counts for each wall.
    for (const auto& e : elementos) {
        EXPECT_FLOAT_EQ(e->longitudPuentes[1], 3.0F);
        EXPECT_FLOAT_EQ(e->psiPuentes[1], 0.05F);
        EXPECT_FLOAT_EQ(e->fRsiPuentes[1], 0.8F);
    }
}

// An interior wall ending at the corner: interior elements meet the edge, so only a type whose
// partition rule is "YES" or "BOTH" qualifies.
TEST(PuentesTermicos, EsquinaConParticionInterior) {
    TablaElementos elementos = Esquina();
    // Runs diagonally into the building from the z axis. Its faces carry negative ids, as both
    // look into zones, while the outside faces in these tests have ids from 0 up.
    elementos.push_back(Muro({{0, 0, 0}, {3, 3, 0}, {3, 3, 3}, {0, 0, 3}}, -1, -2));
    const auto contornos = CalcularPuentesTermicos(elementos, Reglas(), nullptr, 0.005F);
    const ElementContour* esquina = ContornoCon(contornos, 3);
    ASSERT_NE(esquina, nullptr);
    EXPECT_EQ(esquina->nombrePuente, "\"ESQUINA\"");
    // Three elements meet at the edge, but the bridge belongs to the two exterior walls; the
    // partition only affects which type is chosen.
    EXPECT_EQ(esquina->elementosPuente, (std::vector<int>{0, 1}));
}

TEST(PuentesTermicos, ObjetoDeEntradaSustituyeValores) {
    const auto entrada =
        LeerBDL::CrearDeTexto("\"ESQUINA-LIBRE\" = THERMAL-BRIDGE\n TTL = 0.42\n EFE = 0.55\n..\n",
                              OpcionesLectorMotor());
    // The object is matched by its quoted name: TTL replaces psi and EFE replaces fRsi.
    const auto valores = ValoresPuentes(Reglas(), entrada.get());
    EXPECT_FLOAT_EQ(valores[1].psi, 0.42F);
    EXPECT_FLOAT_EQ(valores[1].fRsi, 0.55F);
    EXPECT_FLOAT_EQ(valores[2].psi, 0.15F);  // no object: the defaults stay
    EXPECT_FLOAT_EQ(valores[2].fRsi, 0.75F);
}

TEST(PuentesTermicos, TresCarasQuedanSinTipo) {
    TablaElementos elementos = Esquina();
    elementos.push_back(Muro({{0, 0, 3}, {0, 0, 0}, {-2, -2, 0}, {-2, -2, 3}}, 2, -1));
    const auto contornos = CalcularPuentesTermicos(elementos, Reglas(), nullptr, 0.005F);
    const ElementContour* arista = ContornoCon(contornos, 3);
    ASSERT_NE(arista, nullptr);
    // -1 is not a valid position in the table, so code that indexes by tipoPuente has to test for
    // it first.
    EXPECT_EQ(arista->tipoPuente, -1);
    EXPECT_EQ(arista->nombrePuente, "default");
    EXPECT_EQ(arista->NumeroElementosPuente(), 3);
}

TEST(PuentesTermicos, FicheroPuentes) {
    TablaElementos elementos;
    // A triangle gives three edges, the last one closing from the third node back to the first.
    elementos.push_back(Muro({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, 0, -1));
    const auto contornos = CalcularPuentesTermicos(elementos, Reglas(), nullptr, 0.005F);
    EXPECT_EQ(TextoPuentes(contornos),
              "\n0\t0.000000\t0.000000\t0.000000\t4.000000\t0.000000\t0.000000\t0"
              "\n1\t4.000000\t0.000000\t0.000000\t4.000000\t0.000000\t3.000000\t0"
              "\n2\t4.000000\t0.000000\t3.000000\t0.000000\t0.000000\t0.000000\t0");
    // Each row starts with its line break instead of ending with it, so no contours means an empty
    // text.
    EXPECT_EQ(TextoPuentes({}), "");
}

TEST(PuentesTermicos, FicheroQueNoSePuedeEscribirEsFatal) {
    // The parent folder is never created here, so opening the file fails as long as nothing else
    // has made it.
    const auto ruta = std::filesystem::temp_directory_path() / "no-existe-puentes" / "puentes.dat";
    try {
        EscribirPuentes(ruta, {});
        FAIL() << "sin error";
    } catch (const ErrorFatal& e) {
        EXPECT_EQ(e.what(), "No se puede escribir el fichero: " + ruta.string());
        EXPECT_EQ(e.codigoSalida, 3);
    }
}

}  // namespace
}  // namespace motor
