/*
 * Checks two ways of showing a message: one records each call and gives a fixed reply, the other
 * writes the message to a stream as text. Tests read the recorder through its list of calls, in
 * call order, and the stream version through a string stream or the captured standard error.
 * Neither waits for a person, so the reply never depends on the buttons offered.
 */
#include "platform/mensajes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace plataforma {
namespace {

TEST(MensajesRegistrados, KeepsEveryCallInOrderAndAnswersTheFixedReply) {
    MensajesRegistrados registro(Respuesta::No);
    // The reply is No even though this call offers only the default Aceptar button.
    EXPECT_EQ(registro.Mostrar("Flotante incorrecto", "Error numérico"), Respuesta::No);
    EXPECT_EQ(registro.Mostrar("¿Guardar cambios?", "Información", Botones::SiNoCancelar),
              Respuesta::No);

    // Stops the test here if a call is lost, before the indexing below reads past the end.
    ASSERT_EQ(registro.Llamadas().size(), 2U);
    EXPECT_EQ(registro.Llamadas()[0].texto, "Flotante incorrecto");
    EXPECT_EQ(registro.Llamadas()[0].titulo, "Error numérico");
    // The first call passed neither buttons nor icon, so these are the default arguments.
    EXPECT_EQ(registro.Llamadas()[0].botones, Botones::Aceptar);
    EXPECT_EQ(registro.Llamadas()[0].icono, Icono::Ninguno);
    EXPECT_EQ(registro.Llamadas()[1].texto, "¿Guardar cambios?");
    EXPECT_EQ(registro.Llamadas()[1].titulo, "Información");
    EXPECT_EQ(registro.Llamadas()[1].botones, Botones::SiNoCancelar);
}

TEST(MensajesRegistrados, AnswersAceptarByDefault) {
    MensajesRegistrados registro;
    EXPECT_EQ(registro.Mostrar("x", "y", Botones::AceptarCancelar), Respuesta::Aceptar);
    EXPECT_EQ(registro.Llamadas().size(), 1U);
}

TEST(MensajesRegistrados, IsUsableThroughTheService) {
    MensajesRegistrados registro(Respuesta::Si);
    // The call goes through the base reference, yet it must land in the same recorder.
    ServicioMensajes& servicio = registro;
    EXPECT_EQ(servicio.Mostrar("a", "b", Botones::SiNo), Respuesta::Si);
    ASSERT_EQ(registro.Llamadas().size(), 1U);
    EXPECT_EQ(registro.Llamadas()[0].botones, Botones::SiNo);
}

TEST(MensajesRegistrados, KeepsTheIcon) {
    MensajesRegistrados registro;
    registro.Mostrar("El fichero x está corrupto.", "Error", Botones::Aceptar, Icono::Error);
    registro.Mostrar("Aviso", "Información", Botones::Aceptar, Icono::Aviso);
    ASSERT_EQ(registro.Llamadas().size(), 2U);
    EXPECT_EQ(registro.Llamadas()[0].icono, Icono::Error);
    EXPECT_EQ(registro.Llamadas()[1].icono, Icono::Aviso);
}

struct CasoFlujo {
    const char* nombre;
    const char* texto;
    const char* titulo;
    const char* linea;
};

class MensajesFlujoLineas : public ::testing::TestWithParam<CasoFlujo> {};

TEST_P(MensajesFlujoLineas, WritesOneLinePerMessage) {
    std::ostringstream salida;
    MensajesFlujo flujo(salida);
    // A stream cannot ask, so the reply is Aceptar even when the buttons do not include it.
    EXPECT_EQ(flujo.Mostrar(GetParam().texto, GetParam().titulo, Botones::SiNoCancelar),
              Respuesta::Aceptar);
    EXPECT_EQ(salida.str(), GetParam().linea);
}

// Line ends are trimmed only at the end of the text, then one is added: "dos finales\r\n\n" loses
// three characters and gains "\n", while the break inside "línea 1\nlínea 2" stays. An empty title
// also drops the ": " separator.
INSTANTIATE_TEST_SUITE_P(
    Casos, MensajesFlujoLineas,
    ::testing::Values(CasoFlujo{"WithTitle", "Flotante incorrecto", "Error numérico",
                                "Error numérico: Flotante incorrecto\n"},
                      CasoFlujo{"WithoutTitle", "sin título", "", "sin título\n"},
                      // Texts that already end a line must not leave blank lines behind.
                      CasoFlujo{"TextEndsALine", "No hay suficiente memoria.\n", "Error",
                                "Error: No hay suficiente memoria.\n"},
                      CasoFlujo{"TextEndsTwoLines", "dos finales\r\n\n", "T", "T: dos finales\n"},
                      CasoFlujo{"TwoLines", "línea 1\nlínea 2", "T", "T: línea 1\nlínea 2\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(MensajesFlujo, DefaultsToStandardError) {
    // Built before the capture starts; its text is still caught because the capture redirects the
    // descriptor beneath the stream.
    MensajesFlujo flujo;
    ::testing::internal::CaptureStderr();
    flujo.Mostrar("No se encuentra: P1", "Error");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: No se encuentra: P1\n");
}

TEST(MensajesFlujo, AppendsSuccessiveMessages) {
    std::ostringstream salida;
    MensajesFlujo flujo(salida);
    flujo.Mostrar("uno", "A");
    flujo.Mostrar("dos", "B");
    EXPECT_EQ(salida.str(), "A: uno\nB: dos\n");
}

}  // namespace
}  // namespace plataforma
