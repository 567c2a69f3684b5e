// Pairing of interior walls between neighbouring spaces and their hand-over.

#include <algorithm>

#include "enclosures/conectar_vecinos.h"
#include "enclosures/emparejar_muros.h"
#include "enclosures/generar_muros.h"
#include "enclosures/indice_espacios.h"
#include "enclosures/tests/edificio_prueba.h"
#include "envelope/ventana.h"

namespace {

// Two spaces of one floor sharing the side x = 4: S1's side 2 (from (4,0) to (4,3)), S2's
// side 4 (from (4,3) to (4,0)).
class Vecinos : public PruebaEdificio {
  protected:
    // Both spaces get their generated walls before a test starts, so the shared side begins with
    // two interior walls, ESPCO-V2 in S1 and ESPCO-V4 in S2. Pairing has to reduce them to one.
    void Preparar(const std::string& clavesS2 = "",
                  const Contorno& contornoS2 = Rectangulo(4, 0, 8, 3)) {
        planta_ = &NuevaPlanta("P1", Rectangulo(0, 0, 20, 10));
        s1_ = &NuevoEspacio(*planta_, "S1", Rectangulo(0, 0, 4, 3));
        s2_ = &NuevoEspacio(*planta_, "S2", contornoS2, 3.0F, clavesS2);
        GenerarMuros(*s1_, true);
        GenerarMuros(*s2_, true);
    }

    // S1 with an interior wall at its ceiling naming S2, the space of the floor above.
    Muro& TechoHaciaArriba() {
        planta_ = &NuevaPlanta("P1", Rectangulo(0, 0, 20, 10));
        s1_ = &NuevoEspacio(*planta_, "S1", Rectangulo(0, 0, 4, 3));
        Planta& alta = NuevaPlanta("P2", Rectangulo(0, 0, 20, 10), 3.0F);
        s2_ = &NuevoEspacio(alta, "S2", Rectangulo(0, 0, 4, 3));
        // The ceiling is made by hand and GenerarMuros is not called, so it is S1's sole child and
        // tests can count children. Its geometry is left uncomputed, and a test that needs
        // vertices calls CalcularGeometria3D itself.
        s1_->CrearHijoConNombre("Techo", 5, false);
        auto& techo = dynamic_cast<Muro&>(*s1_->BuscarPorNombre("Techo"));
        techo.PonerTexto("Origen", "TECHO");
        techo.PonerTexto("Vecino", "S2");
        return techo;
    }

    // A drawn window on the wall.
    Ventana& ConVentana(Muro& muro, const std::string& nombre) {
        muro.CrearHijoConNombre(nombre, 4, false);
        auto& ventana = dynamic_cast<Ventana&>(*muro.BuscarPorNombre(nombre));
        for (const auto& [clave, valor] : {std::pair{"X", "0.5"}, std::pair{"Y", "0.5"},
                                           std::pair{"Anchura", "1"}, std::pair{"Altura", "1"}}) {
            ventana.PonerTexto(clave, valor);
        }
        // Computed after the position and size are set, since the geometry depends on them.
        // Callers then read the drawing's id from the window.
        ventana.CalcularGeometria3D();
        return ventana;
    }

    // Looks the id up in the scene's list, so it can be asked about a window that has already been
    // deleted.
    bool Dibujado(int id) const {
        const auto& dibujos = escena_.Dibujos();
        return std::find(dibujos.begin(), dibujos.end(), id) != dibujos.end();
    }

    // Null until a set-up or the test itself assigns them; the index test builds its own objects
    // and leaves them so.
    Planta* planta_ = nullptr;
    Espacio* s1_ = nullptr;
    Espacio* s2_ = nullptr;
};

TEST_F(Vecinos, DosEspaciosQueCompartenUnLadoSeEmparejanYSeEntregan) {
    Preparar();
    ASSERT_NE(EnOrigen(*s2_, 5, "ESPCO-V4"), nullptr);
    // Pairing runs from S1 with the names of the neighbours to try. S1's wall stays and records
    // the neighbour, while the matching wall of S2 is removed.
    ActualizarMuros(*s1_, {"S2"});
    Muro* pared = EnOrigen(*s1_, 5, "ESPCO-V2");
    ASSERT_NE(pared, nullptr);
    EXPECT_EQ(TextoPropiedad(*pared, "Vecino"), "S2");
    EXPECT_EQ(TextoPropiedad(*pared, "TipoParamento"), "ESTANDAR");
    EXPECT_EQ(EnOrigen(*s2_, 5, "ESPCO-V4"), nullptr) << "the twin is gone";
    // S1's side 3 (y = 3) touches nobody: it faces the outside now.
    EXPECT_EQ(EnOrigen(*s1_, 5, "ESPCO-V3"), nullptr);
    ASSERT_NE(EnOrigen(*s1_, 3, "ESPCO-V3"), nullptr);
    EXPECT_EQ(TextoPropiedad(*EnOrigen(*s1_, 3, "ESPCO-V3"), "Grupo"), "Fachadas");

    // Set between pairing and hand-over, so finding it later on S2's wall proves that the
    // properties travel with the wall.
    pared->PonerTexto("Construcción", "Tabique");
    // The hand-over takes the wall out of S1, so pared is not used after this call and both walls
    // are looked up afresh.
    ConectarConVecinos(*s1_);
    EXPECT_EQ(EnOrigen(*s1_, 5, "ESPCO-V2"), nullptr);
    // The origin is rewritten for the receiving space: the same side is ESPCO-V2 seen from S1 and
    // ESPCO-V4 seen from S2. The neighbour's name turns round in the same way, from S2 to S1.
    Muro* entregada = EnOrigen(*s2_, 5, "ESPCO-V4");
    ASSERT_NE(entregada, nullptr);
    // rfind with position 0 tests for a prefix, leaving the rest of the generated name open.
    EXPECT_EQ(entregada->ObtenerNombre().rfind("S2_PI", 0), 0U);
    EXPECT_EQ(TextoPropiedad(*entregada, "Vecino"), "S1");
    EXPECT_EQ(TextoPropiedad(*entregada, "Construcción"), "Tabique");
    EXPECT_TRUE(entregada->ComprobarRequisitos());
    EXPECT_EQ(entregada->NumeroVertices(), 4);
}

// The neighbour's interior wall on the shared side goes with its window, and no drawing of
// either stays in the scene.
TEST_F(Vecinos, LaParedQueSobraSeVaConSusVentanasYSusDibujos) {
    Preparar();
    Muro* sobrante = EnOrigen(*s2_, 5, "ESPCO-V4");
    ASSERT_NE(sobrante, nullptr);
    // The id is kept by value because the window is deleted together with its wall during pairing.
    const int idVentana = ConVentana(*sobrante, "Puerta").ObtenerIdDibujo();
    // Without this the final check would also pass for a window that had never been drawn.
    ASSERT_TRUE(Dibujado(idVentana));
    ActualizarMuros(*s1_, {"S2"});
    EXPECT_EQ(EnOrigen(*s2_, 5, "ESPCO-V4"), nullptr);
    EXPECT_FALSE(Dibujado(idVentana));
}

// The hand-over takes the wall's windows to the neighbour's new partition, drawn there; the old
// ones leave the scene.
TEST_F(Vecinos, LaEntregaLlevaLasVentanasDeLaPared) {
    Preparar();
    ActualizarMuros(*s1_, {"S2"});
    Muro* pared = EnOrigen(*s1_, 5, "ESPCO-V2");
    ASSERT_NE(pared, nullptr);
    // Taken before the hand-over, which replaces this window by another with a drawing of its own.
    const int idVieja = ConVentana(*pared, "Puerta").ObtenerIdDibujo();
    ConectarConVecinos(*s1_);
    Muro* entregada = EnOrigen(*s2_, 5, "ESPCO-V4");
    ASSERT_NE(entregada, nullptr);
    ASSERT_EQ(entregada->NumeroHijos(), 1);
    const ObjetoBase& puerta = *entregada->ObtenerHijo(0);
    EXPECT_EQ(puerta.ObtenerTipo(), 4);
    // The window was given "1" and its counterpart reads "1.00": the hand-over writes the number
    // anew instead of copying the text.
    EXPECT_EQ(TextoPropiedad(puerta, "Anchura"), "1.00");
    EXPECT_TRUE(Dibujado(puerta.ObtenerIdDibujo()));
    EXPECT_FALSE(Dibujado(idVieja));
}

// Two spaces of one floor under one name: the pairing of the first never takes it for its own
// neighbour (which deleted the very wall it was pairing), but the other space of that name.
TEST_F(Vecinos, UnEspacioNuncaEsSuPropioVecino) {
    planta_ = &NuevaPlanta("P1", Rectangulo(0, 0, 20, 10));
    s1_ = &NuevoEspacio(*planta_, "S", Rectangulo(0, 0, 4, 3));
    s2_ = &EspacioEnPlanta("T", *planta_);
    // Created as T and renamed afterwards, so the floor holds two distinct spaces that both answer
    // to S.
    s2_->PonerTexto("Nombre", "S");
    AnadirPoligono("Otro_Contorno", Rectangulo(4, 0, 8, 3));
    LeerEspacio(*s2_, Bloque("S", "POLYGON = \"Otro_Contorno\"\nHEIGHT = 3\n"));
    s2_->CalcularGeometria3D();
    // The case needs two different objects under one name. If the set-up had returned the same
    // space twice, the checks below would prove nothing.
    ASSERT_NE(s1_, s2_);
    ASSERT_EQ(s2_->ObtenerNombre(), "S");
    GenerarMuros(*s1_, true);
    GenerarMuros(*s2_, true);
    ActualizarMuros(*s1_, {"S"});
    Muro* pared = EnOrigen(*s1_, 5, "ESPCO-V2");
    ASSERT_NE(pared, nullptr);
    EXPECT_EQ(TextoPropiedad(*pared, "Vecino"), "S");
    EXPECT_EQ(EnOrigen(*s2_, 5, "ESPCO-V4"), nullptr) << "the other one's twin is gone";
    // Its "Vecino" names its own name: the hand-over finds the first space of that name, itself,
    // and leaves the wall.
    ConectarConVecinos(*s1_);
    // Comparing with pared shows that the very same wall stayed, not a new one made on the same
    // side.
    EXPECT_EQ(EnOrigen(*s1_, 5, "ESPCO-V2"), pared);
}

TEST_F(Vecinos, UnVecinoDentroDeLaToleranciaDelLadoTambienSeEmpareja) {
    // S2 starts at x = 4.09, a gap of 0.09 from S1's side at x = 4, which still counts as a shared
    // side.
    Preparar("", Rectangulo(4.09F, 0, 8, 3));
    ActualizarMuros(*s1_, {"S2"});
    Muro* pared = EnOrigen(*s1_, 5, "ESPCO-V2");
    ASSERT_NE(pared, nullptr);
    EXPECT_EQ(TextoPropiedad(*pared, "Vecino"), "S2");
    EXPECT_EQ(EnOrigen(*s2_, 5, "ESPCO-V4"), nullptr);
}

TEST_F(Vecinos, ConUnVecinoMultiplicadoLaParedEsAdiabatica) {
    Preparar();
    // The neighbour is marked as multiplied after its walls exist, so its twin is there to be
    // removed. The wall that stays turns adiabatic and names its own space, S1, instead of S2.
    s2_->PonerEntero("Multiplicado", 1);
    ActualizarMuros(*s1_, {"S2"});
    Muro* pared = EnOrigen(*s1_, 5, "ESPCO-V2");
    ASSERT_NE(pared, nullptr);
    EXPECT_EQ(TextoPropiedad(*pared, "TipoParamento"), "ADIABATICO");
    EXPECT_EQ(TextoPropiedad(*pared, "Vecino"), "S1");
    EXPECT_EQ(EnOrigen(*s2_, 5, "ESPCO-V4"), nullptr);
}

TEST_F(Vecinos, UnaParedAdiabaticaSinVecinoSigueInterior) {
    Preparar();
    Muro* pared = EnOrigen(*s1_, 5, "ESPCO-V3");
    ASSERT_NE(pared, nullptr);
    // Side 3 touches no space and would otherwise become an exterior wall, type 3. The adiabatic
    // mark set here is what keeps it interior.
    pared->PonerTexto("TipoParamento", "ADIABATICO");
    ActualizarMuros(*s1_, {"S2"});
    EXPECT_EQ(EnOrigen(*s1_, 5, "ESPCO-V3"), pared);
    EXPECT_EQ(EnOrigen(*s1_, 3, "ESPCO-V3"), nullptr);
}

TEST_F(Vecinos, LasParedesQueNoGeneroLaPasadaSeRespetan) {
    Preparar();
    Muro* editada = EnOrigen(*s1_, 5, "ESPCO-V2");
    Muro* propia = EnOrigen(*s1_, 5, "ESPCO-V3");
    ASSERT_NE(editada, nullptr);
    ASSERT_NE(propia, nullptr);
    // A tilt or a polygon that differs from what the generating pass writes marks the wall as
    // someone's own. One case sits on the shared side and the other on a free side, so both
    // outcomes of the pass are covered.
    editada->PonerTexto("Inclinación", "85");
    propia->PonerTexto("Poligono", "Otro");
    ActualizarMuros(*s1_, {"S2"});
    EXPECT_EQ(EnOrigen(*s1_, 5, "ESPCO-V2"), editada);
    EXPECT_EQ(TextoPropiedad(*editada, "Vecino"), "Ninguno");
    EXPECT_EQ(EnOrigen(*s1_, 5, "ESPCO-V3"), propia);
    // As S1's wall was passed over, no pair was formed and S2 keeps its own wall on that side.
    EXPECT_NE(EnOrigen(*s2_, 5, "ESPCO-V4"), nullptr);
}

TEST_F(Vecinos, UnaParedSinVecinoSeParteEnElNivelDelTerreno) {
    // The floor lies at -1 and the walls are 3 m high, so they run from 1 m below level 0 to 2 m
    // above it. Each splits into a ground wall, type 6, of height 1 and an exterior wall, type 3,
    // of height 2 whose Z of 1 counts from the floor.
    planta_ = &NuevaPlanta("P1", Rectangulo(0, 0, 20, 10), -1.0F);
    s1_ = &NuevoEspacio(*planta_, "S1", Rectangulo(2, 2, 6, 5));
    GenerarMuros(*s1_, true);
    ASSERT_EQ(DeTipo(*s1_, 5).size(), 4U);
    // Gives the space a current side before the pass, which walks over the sides itself and must
    // restore this one.
    s1_->PonerEntero("Contorno", 3);
    ActualizarMuros(*s1_, {});
    EXPECT_TRUE(DeTipo(*s1_, 5).empty());
    Muro* exterior = EnOrigen(*s1_, 3, "ESPCO-V2");
    Muro* terreno = EnOrigen(*s1_, 6, "ESPCO-V2");
    ASSERT_NE(exterior, nullptr);
    ASSERT_NE(terreno, nullptr);
    EXPECT_EQ(TextoPropiedad(*exterior, "Altura"), "2");
    EXPECT_EQ(TextoPropiedad(*exterior, "Z"), "1");
    EXPECT_EQ(TextoPropiedad(*terreno, "Altura"), "1");
    EXPECT_EQ(s1_->LadoActual(), 3) << "the current side is given back";
}

TEST_F(Vecinos, UnaParedSinVecinoCuyoLadoNoExisteSeQueda) {
    planta_ = &NuevaPlanta("P1", Rectangulo(0, 0, 20, 10));
    s1_ = &NuevoEspacio(*planta_, "S1", Rectangulo(2, 2, 6, 5));
    GenerarMuros(*s1_, true);
    Muro* pared = EnOrigen(*s1_, 5, "ESPCO-V1");
    ASSERT_NE(pared, nullptr);
    // The outline has four sides, so ESPCO-V9 names none of them. With no side to take a shape
    // from, the wall is left as it is while the other three become exterior.
    pared->PonerTexto("Origen", "ESPCO-V9");
    ActualizarMuros(*s1_, {});
    EXPECT_EQ(EnOrigen(*s1_, 5, "ESPCO-V9"), pared);
    EXPECT_EQ(DeTipo(*s1_, 5).size(), 1U);
    EXPECT_EQ(DeTipo(*s1_, 3).size(), 3U);
}

TEST_F(Vecinos, HaciaUnVecinoNoHabitableLaParedSeQuedaSinComprobacion) {
    Preparar();
    s2_->PonerTexto("TipoEspacio", "No habitable");
    ActualizarMuros(*s1_, {"S2"});
    Muro* pared = EnOrigen(*s1_, 5, "ESPCO-V2");
    ASSERT_NE(pared, nullptr);
    // Switched on first so that the later false can only come from the hand-over.
    pared->PonerComprobarRequisitos(true);
    ConectarConVecinos(*s1_);
    EXPECT_EQ(EnOrigen(*s1_, 5, "ESPCO-V2"), pared);
    EXPECT_FALSE(pared->ComprobarRequisitos());
    // The twin went during pairing and is not made again, so the wall kept in S1 is the one
    // partition between the two spaces.
    EXPECT_EQ(EnOrigen(*s2_, 5, "ESPCO-V4"), nullptr);
}

TEST_F(Vecinos, SinVerticeComunSeAvisaYSeDetieneLaEntrega) {
    // S2 spans x = 4 .. 8 but starts 1 m lower: its corners miss S1's by more than the radius.
    Preparar("", {{4, -1}, {8, -1}, {8, 3.8F}, {4, 3.8F}});
    // The sides overlap along x = 4, so pairing succeeds. The corners do not meet: (4,0) faces
    // (4,-1) and (4,3) faces (4,3.8), gaps of 1 m and 0.8 m, and the failure shows up at the
    // hand-over.
    ActualizarMuros(*s1_, {"S2"});
    Muro* pared = EnOrigen(*s1_, 5, "ESPCO-V2");
    ASSERT_NE(pared, nullptr);
    ASSERT_EQ(TextoPropiedad(*pared, "Vecino"), "S2");
    // Counted after pairing, which already removed S2's twin, so any difference afterwards would
    // come from the hand-over.
    const int hijosS2 = s2_->NumeroHijos();
    ConectarConVecinos(*s1_);
    EXPECT_EQ(Textos(), std::vector<std::string>{"No hay vértice común entre los dos espacios"});
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Información");
    EXPECT_EQ(EnOrigen(*s1_, 5, "ESPCO-V2"), pared);
    EXPECT_EQ(s2_->NumeroHijos(), hijosS2);
}

TEST_F(Vecinos, UnForjadoEntregadoLlegaDadoLaVuelta) {
    Muro& techo = TechoHaciaArriba();
    techo.PonerTexto("Construcción", "Forjado");
    techo.CalcularGeometria3D();
    ASSERT_EQ(techo.NumeroVertices(), 4);
    std::vector<Point3> esperado;
    // Keeps the first vertex and walks the others backwards. Reversing the order turns the normal
    // round, which is how a ceiling of S1 becomes a floor of S2.
    for (int i : {0, 3, 2, 1}) {
        float x = 0;
        float y = 0;
        float z = 0;
        techo.ObtenerVertice(i, x, y, z);
        esperado.emplace_back(x, y, z);
    }
    ConectarConVecinos(*s1_);
    // The ceiling was S1's single child, so zero children means that it left.
    EXPECT_EQ(s1_->NumeroHijos(), 0);
    const std::vector<Muro*> recibidos = DeTipo(*s2_, 5);
    ASSERT_EQ(recibidos.size(), 1U);
    const Muro& suelo = *recibidos[0];
    // A slab arrives with the prefix S2_FI, whereas an upright partition gets S2_PI.
    EXPECT_EQ(suelo.ObtenerNombre().rfind("S2_FI", 0), 0U);
    EXPECT_EQ(TextoPropiedad(suelo, "Vecino"), "S1");
    EXPECT_EQ(TextoPropiedad(suelo, "Construcción"), "Forjado");
    ASSERT_EQ(suelo.Vertices().size(), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(suelo.Vertices()[i].x, esperado[i].x, 1e-4) << i;
        EXPECT_NEAR(suelo.Vertices()[i].y, esperado[i].y, 1e-4) << i;
    }
    ASSERT_TRUE(suelo.ObtenerNormal().has_value());
    EXPECT_LT(suelo.ObtenerNormal()->z, -0.99F) << "the ceiling faced up, the floor faces down";
}

TEST_F(Vecinos, ElSueloHaciaUnVecinoQueYaTieneLaParticionEnSuTechoSeBorra) {
    Muro& techo = TechoHaciaArriba();
    techo.CalcularGeometria3D();
    s2_->CrearHijoConNombre("Suelo", 5, false);
    auto& suelo = dynamic_cast<Muro&>(*s2_->BuscarPorNombre("Suelo"));
    suelo.PonerTexto("Vecino", "S1");
    // Gives the floor a child of its own, so the removal is tried on a wall that is not empty.
    suelo.CrearHijoConNombre("Ventana", 5, false);
    // Run on S2: its floor names S1, and S1 already holds the partition at its ceiling, so the
    // floor is the one to go and the ceiling stays.
    EliminarParticionesTechoVecinos(*s2_);
    EXPECT_EQ(s2_->NumeroHijos(), 0);
    EXPECT_EQ(s1_->NumeroHijos(), 1);
    EliminarParticionesTechoVecinos(*s1_);
    EXPECT_EQ(s1_->NumeroHijos(), 1) << "S2 holds nothing at its ceiling";
}

TEST_F(Vecinos, ElIndiceDaElEspacioDeLaPrimeraPlantaQueLoTiene) {
    Planta& p1 = NuevaPlanta("P1", Rectangulo(0, 0, 20, 10));
    Planta& p2 = NuevaPlanta("P2", Rectangulo(0, 0, 20, 10), 3.0F);
    Espacio& primero = NuevoEspacio(p1, "S", Rectangulo(0, 0, 4, 3));
    NuevoEspacio(p2, "S", Rectangulo(0, 0, 4, 3));
    Espacio& otro = NuevoEspacio(p2, "T", Rectangulo(4, 0, 8, 3));
    // Built once the spaces are in place, since it is the building's content at this point that
    // the lookups are checked against.
    const IndiceEspacios indice(ObtenerEdificio("Edificio"));
    // S exists on both floors, and the one on the first floor wins. A floor's own name, P1, finds
    // nothing because the index holds spaces.
    EXPECT_EQ(indice.Buscar("S"), &primero);
    EXPECT_EQ(indice.Buscar("T"), &otro);
    EXPECT_EQ(indice.Buscar("P1"), nullptr);
}

}  // namespace
