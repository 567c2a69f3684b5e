// A container of many children finds a child by the name or the place that its last write gave
// it, whichever setter wrote it: a library item renamed, an operating condition renamed or
// copied, a wall whose orientation was derived. The old name or place finds nothing; making sure
// of a child of the new name makes no second one, and of the old name makes a new one.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/contenedor.h"
#include "common/indice_hijos.h"
#include "envelope/tests/muros_prueba.h"
#include "library/asegurar_elemento.h"
#include "library/libreria.h"
#include "library/libreria_condiciones.h"
#include "library/tests/entorno_prueba.h"
#include "library/tipos_libreria.h"
#include "library/tipos_objeto.h"
#include "schedules/condicion_operacion.h"
#include "schedules/tipos_horarios.h"

namespace {

// Above the number of children from which a container files them.
constexpr int kHijos = 40;
constexpr int kEscrito = 5;
static_assert(kHijos > static_cast<int>(IndiceHijos::kHijosSinIndice));

enum class Clave { Nombre, Lugar };

struct CasoEscritura {
    const char* nombre;
    Clave clave;
    int tipo;  // the children's kind
    // Takes the child from its key to the case's new one.
    void (*escribir)(ObjetoBase& hijo);
    const char* nueva;
};

void PrintTo(const CasoEscritura& caso, std::ostream* os) {
    *os << caso.nombre;
}

void Renombrar(ObjetoBase& hijo) {
    hijo.PonerTexto("Nombre", "Nuevo");
}

void CopiarCondicion(ObjetoBase& hijo) {
    CondicionOperacion fuente("Nuevo");
    hijo.CopiarDe(fuente);
}

// The wall's place goes back to none when its orientation is derived from its vertices.
void DerivarOrientacion(ObjetoBase& hijo) {
    auto& muro = dynamic_cast<Muro&>(hijo);
    muro.PonerEspacioDeOrigen(muro.ObtenerPadre()->ObtenerPadre(),
                              muro.ObtenerPadre()->ObtenerNombre());
    muro.AsignarVertices(std::vector<Point3>{{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}});
    muro.ConstruirPoligono();
    muro.CalcularOrientacion();
}

const CasoEscritura kCasos[] = {
    {"Material", Clave::Nombre, kTipoMaterial, Renombrar, "Nuevo"},
    {"Acristalamiento", Clave::Nombre, kTipoAcristalamiento, Renombrar, "Nuevo"},
    {"Marco", Clave::Nombre, kTipoMarco, Renombrar, "Nuevo"},
    {"ReglaDXF", Clave::Nombre, kTipoReglaDXF, Renombrar, "Nuevo"},
    {"Hueco", Clave::Nombre, kTipoHueco, Renombrar, "Nuevo"},
    {"Layers", Clave::Nombre, kTipoLayers, Renombrar, "Nuevo"},
    {"CondicionRenombrada", Clave::Nombre, kTipoCondicionOperacion, Renombrar, "Nuevo"},
    {"CondicionCopiada", Clave::Nombre, kTipoCondicionOperacion, CopiarCondicion, "Nuevo"},
    {"MuroOrientado", Clave::Lugar, 5, DerivarOrientacion, "Ninguno"},
};

class EscrituraIndexada : public PruebaMurosCon<CasoEscritura> {
  protected:
    void SetUp() override {
        PruebaMurosCon<CasoEscritura>::SetUp();
        PonerEntornoDePrueba();
        RegistrarTiposLibreria();
        RegistrarTiposHorarios();
        const CasoEscritura& c = GetParam();
        if (c.clave == Clave::Lugar) {
            contenedor_ = espacio_;
        } else if (c.tipo == kTipoCondicionOperacion) {
            libreria_ = std::make_unique<bdCondicionOperacion>("BDCondicionesPrograma", 3);
        } else {
            libreria_ = std::make_unique<bdLibreria>("ListaPrograma", 3);
        }
        if (libreria_ != nullptr) {
            contenedor_ = libreria_.get();
        }
        for (int i = 0; i < kHijos; ++i) {
            const std::string nombre = "M" + std::to_string(i);
            ASSERT_EQ(contenedor_->CrearHijoConNombre(nombre, c.tipo, false), nombre);
            if (c.clave == Clave::Lugar) {
                // The written wall alone on the first side, the others on the next three.
                const int lado = i == kEscrito ? 1 : 2 + i % 3;
                contenedor_->BuscarPorNombre(nombre)->PonerTexto("Origen",
                                                                 "ESPCO-V" + std::to_string(lado));
            }
        }
        escrito_ = contenedor_->BuscarPorNombre("M" + std::to_string(kEscrito));
        ASSERT_NE(escrito_, nullptr);
        anterior_ = c.clave == Clave::Nombre ? escrito_->ObtenerNombre() : "ESPCO-V1";
        // A look-up before the write files the children.
        ASSERT_EQ(Buscar(anterior_), std::vector<ObjetoBase*>{escrito_});
    }

    // The children of the key, in child order, as the container's look-up answers them.
    std::vector<ObjetoBase*> Buscar(std::string_view clave) const {
        if (GetParam().clave == Clave::Lugar) {
            return espacio_->CerramientosEn(clave);
        }
        ObjetoBase* hijo = contenedor_->BuscarPorNombre(clave);
        return hijo == nullptr ? std::vector<ObjetoBase*>{} : std::vector<ObjetoBase*>{hijo};
    }

    // The children that hold the key, walking them all.
    std::vector<ObjetoBase*> Recorrer(std::string_view clave) const {
        std::vector<ObjetoBase*> con;
        for (int i = 0; i < contenedor_->NumeroHijos(); ++i) {
            ObjetoBase* hijo = contenedor_->ObtenerHijo(i);
            const bool tiene = GetParam().clave == Clave::Nombre
                                   ? hijo->TieneNombre(clave)
                                   : TextoPropiedad(*hijo, "Origen") == clave;
            if (tiene) {
                con.push_back(hijo);
            }
        }
        return con;
    }

    std::unique_ptr<Contenedor> libreria_;
    Contenedor* contenedor_ = nullptr;
    ObjetoBase* escrito_ = nullptr;
    std::string anterior_;
};

TEST_P(EscrituraIndexada, ElNuevoEncuentraAlHijoElAnteriorANadieYNoSeCreaOtro) {
    const CasoEscritura& c = GetParam();
    c.escribir(*escrito_);
    ASSERT_EQ(Recorrer(c.nueva), std::vector<ObjetoBase*>{escrito_});

    EXPECT_EQ(Buscar(c.nueva), std::vector<ObjetoBase*>{escrito_});
    EXPECT_TRUE(Buscar(anterior_).empty());
    EXPECT_EQ(contenedor_->NumeroHijos(), kHijos);

    if (c.clave == Clave::Lugar) {
        // Put back, the wall is found where it was and no longer where the write put it.
        escrito_->PonerTexto("Origen", anterior_);
        EXPECT_EQ(Buscar(anterior_), std::vector<ObjetoBase*>{escrito_});
        EXPECT_TRUE(Buscar(c.nueva).empty());
        return;
    }
    AsegurarElemento(contenedor_, nullptr, c.nueva, c.tipo);
    EXPECT_EQ(contenedor_->NumeroHijos(), kHijos);
    EXPECT_EQ(Recorrer(c.nueva), std::vector<ObjetoBase*>{escrito_});

    // The old name is free: asked for, it is made anew, not answered by the renamed child.
    AsegurarElemento(contenedor_, nullptr, anterior_, c.tipo);
    EXPECT_EQ(contenedor_->NumeroHijos(), kHijos + 1);
    const std::vector<ObjetoBase*> anteriores = Recorrer(anterior_);
    ASSERT_EQ(anteriores.size(), 1U);
    EXPECT_NE(anteriores.front(), escrito_);
    EXPECT_EQ(Buscar(anterior_), anteriores);
}

INSTANTIATE_TEST_SUITE_P(Setters, EscrituraIndexada, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
