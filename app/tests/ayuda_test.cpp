#include "app/ayuda.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const std::filesystem::path kGuia = "/opt/aerovia/Libreria/OZMIRA/OZMIRA.pdf";

// Every way "Ayuda" can end: the guide missing; the desktop with no PDF program (no xdg-mime, a
// query that fails, times out or answers nothing); a PDF program that xdg-open then fails to
// start or reports failing with; the guide opened.
TEST(Ayuda, ElUsuarioSabeSiSeAbrioLaGuiaYDondeEsta) {
    const std::string kSinPrograma =
        "No se ha abierto la gu\xC3\xAD"
        "a de uso: no hay ning\xC3\xBAn programa para abrir "
        "ficheros PDF en el escritorio (xdg-open y un visor de PDF, como evince). La gu\xC3\xAD"
        "a est\xC3\xA1 en /opt/aerovia/Libreria/OZMIRA/OZMIRA.pdf.";
    const FinDeProceso kEvince{true, 0, "org.gnome.Evince.desktop\n"};
    struct Caso {
        const char* que;
        bool existeGuia;
        FinDeProceso consulta;
        std::optional<FinDeProceso> apertura;  // when the guide is opened
        std::optional<std::string> antes;      // the message instead of opening
        std::optional<std::string> despues;    // the message when xdg-open ends
    };
    const Caso kCasos[] = {
        {"SinGuia", false, kEvince, std::nullopt,
         "Error accediendo al archivo de ayuda de la aplicaci\xC3\xB3n "
         "(/opt/aerovia/Libreria/OZMIRA/OZMIRA.pdf).",
         std::nullopt},
        {"SinXdgMime", true, FinDeProceso{}, std::nullopt, kSinPrograma, std::nullopt},
        {"ConsultaFallida", true, FinDeProceso{true, 2, ""}, std::nullopt, kSinPrograma,
         std::nullopt},
        {"ConsultaCortada", true, FinDeProceso{true, -1, "org.gnome.Evince.desktop"}, std::nullopt,
         kSinPrograma, std::nullopt},
        {"SinProgramaParaPdf", true, FinDeProceso{true, 0, "\n"}, std::nullopt, kSinPrograma,
         std::nullopt},
        {"SinXdgOpen", true, kEvince, FinDeProceso{}, std::nullopt, kSinPrograma},
        {"XdgOpenFalla", true, kEvince, FinDeProceso{true, 4, ""}, std::nullopt, kSinPrograma},
        {"Abierta", true, kEvince, FinDeProceso{true, 0, ""}, std::nullopt, std::nullopt},
    };
    for (const Caso& c : kCasos) {
        EXPECT_EQ(AvisoAntesDeAbrirAyuda(kGuia, c.existeGuia, c.consulta), c.antes) << c.que;
        if (c.apertura) {
            EXPECT_EQ(AvisoTrasAbrirAyuda(kGuia, *c.apertura), c.despues) << c.que;
        }
    }
}

}  // namespace
