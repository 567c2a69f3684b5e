// The load by name of the schedule, condition and description libraries: a block no element
// takes is read by the engine as written, so it is judged itself.

#include "library/carga_por_nombre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/contenedor.h"
#include "common/tests/prueba_lista_errores.h"
#include "common/valores_no_tomados.h"
#include "library/tests/prueba_libreria.h"

namespace {

using Existente = ReglasCargaPorNombre::Existente;

struct CasoExistente {
    const char* nombre;
    Existente existente;
};

class CargaPorNombre : public PruebaListaErroresSobre<PruebaLibreriaCon<CasoExistente>> {};

// A later block of a name (the element reads the first one again, or a new one does) is judged
// itself, never the first again; so is a block that Requerido skips for want of an element. The
// element keeps the first block's values. Alike under a name with blanks and an accented letter.
TEST_P(CargaPorNombre, UnBloqueQueNadieTomaSeJuzgaEl) {
    const CasoExistente& caso = GetParam();
    for (const std::string nombre : {"A",
                                     "Ocupaci\xF3n de d\xED"
                                     "a"}) {
        SCOPED_TRACE(nombre);
        const auto bloque = [](const std::string& n, const char* numero) {
            return "\"" + n + "\" = MATERIAL\n   NUMBER = " + numero + "\n   ..\n";
        };
        Contenedor libreria("Lista");
        libreria.CrearHijoConNombre(nombre, 13, false);
        const auto lector =
            LectorDe(bloque(nombre, "1") + bloque("B", "2") + bloque(nombre, "1,5"));
        const RegistroValoresNoTomados registro;
        const ReglasCargaPorNombre reglas{
            .palabra = "MATERIAL ",
            .tipoElemento = 13,
            .existente = caso.existente,
            .leer = [](ObjetoBase& elemento, LeerBDL& b) { elemento.LeerDeBDL(b); }};
        ASSERT_TRUE(CargarPorNombre(libreria, *lector, reglas));

        std::vector<std::string> notados;
        for (const ValorNoTomado& v : registro.Valores()) {
            notados.push_back(v.elemento + ": " + v.clave + " = " + v.valor);
        }
        EXPECT_EQ(notados, std::vector<std::string>{"\"" + nombre + "\" = MATERIAL: NUMBER = 1,5"});
        const auto* elemento = dynamic_cast<const ItemPrueba*>(libreria.BuscarHijo(nombre));
        ASSERT_NE(elemento, nullptr);
        EXPECT_EQ(elemento->numero, 1.0F);
        // Requerido skips B, which has no element: judged all the same, and sound.
        EXPECT_EQ(libreria.BuscarHijo("B") != nullptr, caso.existente != Existente::Requerido);
    }
}

using CargaRequerida = PruebaListaErroresSobre<PruebaLibreria>;

// Requerido's skipped block, damaged, is named.
TEST_F(CargaRequerida, UnBloqueSinElementoSeJuzga) {
    Contenedor libreria("Lista");
    const auto lector = LectorDe("\"B\" = MATERIAL\n   NUMBER = 2x\n   ..\n");
    const RegistroValoresNoTomados registro;
    CargarPorNombre(libreria, *lector,
                    {.palabra = "MATERIAL ",
                     .tipoElemento = 13,
                     .existente = Existente::Requerido,
                     .leer = [](ObjetoBase& elemento, LeerBDL& b) { elemento.LeerDeBDL(b); }});
    EXPECT_EQ(libreria.NumeroHijos(), 0);
    ASSERT_EQ(registro.Valores().size(), 1U);
    EXPECT_EQ(registro.Valores()[0].valor, "2x");
}

INSTANTIATE_TEST_SUITE_P(Tabla, CargaPorNombre,
                         ::testing::Values(CasoExistente{"Releer", Existente::Releer},
                                           CasoExistente{"Reemplazar", Existente::Reemplazar},
                                           CasoExistente{"Requerido", Existente::Requerido}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
