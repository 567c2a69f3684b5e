// The shipped sample project imports whole: its floors, spaces, enclosures and windows where its
// headers put them, its Trombe wall reported, and its tree with the ventilation values of its XML
// file.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/tests/muestra.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/tests/prueba_importacion.h"
#include "model/proyecto_xml.h"
#include "platform/codificacion.h"

namespace {

// The import runs again before each test body, so a test may change the building or the tree
// without touching the next one.
class Muestra : public PruebaImportacion {
  protected:
    void SetUp() override {
        PruebaImportacion::SetUp();
        ImportarMuestra();
    }
};

// Elements per level (1 floors, 2 spaces, 3 enclosures, 4 windows) and per kind code.
void Contar(const ObjetoBase& padre, int nivel, std::map<int, int>& porNivel,
            std::map<int, int>& porTipo) {
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        const ObjetoBase& hijo = *padre.ObtenerHijo(i);
        // Operator [] starts a missing key at zero, so a level or kind that is not found leaves no
        // key. A map comparison therefore also fails on a level or kind nobody expected. The root
        // passed in is not counted itself.
        ++porNivel[nivel];
        ++porTipo[hijo.ObtenerTipo()];
        Contar(hijo, nivel + 1, porNivel, porTipo);
    }
}

TEST_F(Muestra, ImportsTheExpectedCountsPerLevelAndKind) {
    std::map<int, int> porNivel;
    std::map<int, int> porTipo;
    Contar(ElEdificio(), 1, porNivel, porTipo);
    // Both maps count the same 34 elements: 2 + 5 + 20 + 7 by level and 2 + 5 + 4 + 7 + 12 + 2 + 2
    // by kind. A change to the sample has to keep the two sums equal.
    EXPECT_EQ(porNivel, (std::map<int, int>{{1, 2}, {2, 5}, {3, 20}, {4, 7}}));
    EXPECT_EQ(porTipo,
              (std::map<int, int>{{1, 2}, {2, 5}, {3, 4}, {4, 7}, {5, 12}, {6, 2}, {8, 2}}));
    // The messages are compared whole and in order, as Windows-1252 bytes. The last literal is
    // split after \xED because the d that follows is a hexadecimal digit and would be taken into
    // the escape.
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{
                  "Bloque no admitido, no se lee: \"Muro-Trombe-Dormitorios\" = TROMBE-WALL",
                  // The Trombe wall's window: no wall's range holds it, and it is said.
                  "VENTANA: L\xEDnea 781: \"Ventana-Trombe\" = WINDOW no se lee: no est\xE1 en el "
                  "alcance de un muro le\xED"
                  "do."}));
}

TEST_F(Muestra, TheDoorAfterTheSlabBelongsToTheFacadeBeforeIt) {
    const ObjetoBase* fachada = ElEdificio()
                                    .BuscarPorNombre("Planta-Baja")
                                    ->ObtenerHijo(0)
                                    ->BuscarPorNombre("Fachada-Sur-PB");
    // The ASSERT forms end the test here, before a null facade or a missing child is dereferenced
    // below.
    ASSERT_NE(fachada, nullptr);
    ASSERT_EQ(fachada->NumeroHijos(), 2);
    EXPECT_EQ(fachada->ObtenerHijo(0)->ObtenerNombre(), "Ventana-Estar");
    EXPECT_EQ(fachada->ObtenerHijo(1)->ObtenerNombre(), "Puerta-Entrada");
    // The current floor is the first of the list, although another floor is listed after it.
    EXPECT_EQ(estado_->plantaActual, "Planta-Baja");
    EXPECT_EQ(estado_->listaPlantas.elementos,
              (std::vector<std::string>{"Planta-Baja", "Planta-Primera"}));
}

TEST_F(Muestra, TheTreeShowsTheVentilationValuesOfTheXmlFile) {
    // The values go into the building before the tree is filled from it.
    ASSERT_EQ(LeerVentilacionProyecto(muestra::kXml, ElEdificio()), EstadoXML::Correcto);
    RellenarArbol(*estado_);
    std::vector<std::pair<std::string, int>> nodos;
    for (const NodoArbol* nodo : estado_->arbol.Nodos()) {
        nodos.emplace_back(plataforma::Utf8DesdeCp1252(nodo->texto), nodo->imagen);
    }
    std::string proyecto;
    DatosGenerales::Instancia().ObtenerTexto("NomPro", proyecto);
    // Each floor is followed by its own spaces, two and then three, which are the five of level 2.
    // Enclosures and windows have no node.
    const std::vector<std::pair<std::string, int>> esperado = {
        {plataforma::Utf8DesdeCp1252(proyecto), 15},
        {"Edificio", 21},
        {"Planta-Baja", 22},
        {"Estar-Cocina", 24},
        {"Garaje", 1},
        {"Planta-Primera", 22},
        {"Dormitorios", 23},
        {"Vivienda-Repetida", 1},
        {"Bano", 24},
    };
    EXPECT_EQ(nodos, esperado);
}

}  // namespace
