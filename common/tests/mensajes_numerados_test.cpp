/*
 * Checks the text, title, icon and buttons of the numbered messages that the Error singleton puts
 * up, and the names it gives to object types. Each message test makes Error issue a message and
 * then reads back the call kept by the recorder mensajes_, which comes from the base fixture. A
 * message must have been issued before Ultima() is asked, as it takes the last element of the
 * recorded calls. The final test covers the life of the singleton itself.
 */
#include "common/mensajes_numerados.h"

#include <gtest/gtest.h>

#include <string>

#include "common/tests/prueba_modelo.h"

namespace {

using plataforma::Icono;

class MensajesNumerados : public PruebaModelo {
  protected:
    const plataforma::MensajesRegistrados::Llamada& Ultima() const {
        return mensajes_.Llamadas().back();
    }
};

TEST_F(MensajesNumerados, ElTextoOcupaElHueco) {
    Error::Instancia().Mostrar(0, "datos/proyecto.inp");
    ASSERT_EQ(1U, mensajes_.Llamadas().size());
    EXPECT_EQ("No se puede abrir el fichero: datos/proyecto.inp.\n", Ultima().texto);
    EXPECT_EQ("Información", Ultima().titulo);
    EXPECT_EQ(Icono::Informacion, Ultima().icono);
    EXPECT_EQ(plataforma::Botones::Aceptar, Ultima().botones);
}

TEST_F(MensajesNumerados, SinHuecoElTextoNoAparece) {
    Error::Instancia().Mostrar(60, "Planta 1");
    EXPECT_EQ("No se puede cambiar el nombre. \nEstá siendo utilizado en el edificio.  \n",
              Ultima().texto);
}

TEST_F(MensajesNumerados, TituloEIconoDeCadaMensaje) {
    struct Caso {
        int numero;
        const char* titulo;
        Icono icono;
    };
    // Title and icon vary separately: 17 and 1 share the title Error but differ in icon, while 18
    // has the title Información with a warning icon.
    for (const Caso& c :
         {Caso{6, "Error de omisión", Icono::Informacion}, Caso{17, "Error", Icono::Informacion},
          Caso{1, "Error", Icono::Error}, Caso{18, "Información", Icono::Aviso},
          Caso{19, "Información", Icono::Aviso}}) {
        Error::Instancia().TextoMensaje(c.numero, "x");
        EXPECT_EQ(c.titulo, Ultima().titulo) << c.numero;
        EXPECT_EQ(c.icono, Ultima().icono) << c.numero;
    }
}

TEST_F(MensajesNumerados, UnaRutaLargaSeMuestraEntera) {
    // The path is 11 + 2000 + 13 = 2024 characters long, so a fixed buffer of a smaller size would
    // cut it.
    const std::string ruta = "/proyectos/" + std::string(2000, 'a') + "/vivienda.inp";
    Error::Instancia().Mostrar(0, ruta);
    EXPECT_EQ("No se puede abrir el fichero: " + ruta + ".\n", Ultima().texto);
}

// The inserted text is not itself read as a format: its %s must come out as typed.
TEST_F(MensajesNumerados, UnHuecoEnElTextoNoSeRellena) {
    Error::Instancia().Mostrar(8, "P%s");
    EXPECT_EQ("El Polígono \"P%s\" que está utilizando aun no ha sido definido.\n", Ultima().texto);
}

// An unknown number, negative ones included, still records a call, with empty text and title and
// no icon.
TEST_F(MensajesNumerados, UnNumeroSinMensajeMuestraUnaCajaVacia) {
    for (const int numero : {20, 66, -1}) {
        Error::Instancia().Mostrar(numero, "x");
        EXPECT_EQ("", Ultima().texto);
        EXPECT_EQ("", Ultima().titulo);
        EXPECT_EQ(Icono::Ninguno, Ultima().icono);
    }
}

TEST_F(MensajesNumerados, NombresDeTipo) {
    EXPECT_EQ("Planta", Error::NombreTipoObjeto(1));
    EXPECT_EQ("Hueco", Error::NombreTipoObjeto(16));
    // The trailing space is part of the expected name.
    EXPECT_EQ("Espacio ", Error::Instancia().NombreTipo(2));
    for (const int tipo : {7, 8, 15, 17, 36, -1}) {
        EXPECT_EQ("", Error::NombreTipoObjeto(tipo)) << tipo;
    }
}

TEST_F(MensajesNumerados, MensajeEnUnElemento) {
    // The name goes in with ñ as the single byte F1, and the recorded text must match the ñ of the
    // literal below.
    Error::Instancia().FormatearEnElemento(1, "Planta ba\xF1o",
                                           "La altura de los espacios no ha sido indicada.");
    EXPECT_EQ("En el Planta - Planta baño : La altura de los espacios no ha sido indicada.\n ",
              Ultima().texto);
    EXPECT_EQ("Información", Ultima().titulo);
    EXPECT_EQ(Icono::Informacion, Ultima().icono);
    // Type 36 has no name, so nothing stands between "En el " and " - C", and the two spaces meet.
    Error::Instancia().FormatearEnElemento(36, "C", "");
    EXPECT_EQ("En el  - C : \n ", Ultima().texto);
}

TEST_F(MensajesNumerados, UnaInstanciaHastaLiberarla) {
    Error* primera = &Error::Instancia();
    EXPECT_EQ(primera, &Error::Instancia());
    Error::LiberarInstancia();
    // A second release with no instance left must do nothing. The next Instancia() then has to
    // work again, and primera is not used after this point.
    Error::LiberarInstancia();
    Error::Instancia().Mostrar(3, "");
    EXPECT_EQ("No se puede llevar a cabo el postproceso.\n", Ultima().texto);
}

}  // namespace
