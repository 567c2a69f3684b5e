/*
 * Adds up wall and window areas and conductances during a pass over the envelope, then turns them
 * into percentages, messages and result lines. The Anadir calls must come first: Cerrar folds the
 * running sums into a weighted U, and EscribirResumen closes on demand before it reads them. Roofs
 * and floors contribute only their U to a family, so they weigh neither in aTotal_ nor in h_. One
 * glazing index, 0 to 2, is shared by aTipo_, p_, s_, m_, the percentage limits and the text
 * table.
 */
#include "engine/checks/resumen_envolvente.h"

#include <cmath>

#include "engine/core/error_fatal.h"
#include "engine/core/redondeo.h"

namespace motor {
namespace {

constexpr float kUMonolitico = 3.6F;
constexpr float kUHermetico = 2.4F;

constexpr const char* kResumen = "el resumen de la envolvente";

std::string Dos(float v) {
    return FormatoFinito("%1.2f", static_cast<double>(v), kResumen);
}
std::string Cero(float v) {
    return FormatoFinito("%1.0f", static_cast<double>(v), kResumen);
}

bool EsUnoDe(std::string_view codigo, std::initializer_list<std::string_view> codigos) {
    for (std::string_view c : codigos) {
        if (codigo == c) {
            return true;
        }
    }
    return false;
}

struct TextosTipo {
    const char* mensaje;
    const char* linea;
    const char* lineaMaximo;
};

// Row k belongs to aTipo_[k], so the order here must follow the branches of AnadirVentanaVertical.
constexpr std::array<TextosTipo, 3> kTextosTipo = {{
    {"Porcentaje de ventanas proyecto vidrio monol\xEDtico: ", "PORCENTAJE-MONOLITICO = ",
     "PORCENTAJE-MONOLITICO-MAXIMO = "},
    {"Porcentaje de ventanas proyecto doble vidriado herm\xE9tico: ", "PORCENTAJE-HERMETICO = ",
     "PORCENTAJE-HERMETICO-MAXIMO = "},
    {"Porcentaje de ventanas proyecto doble vidriado herm\xE9tico baja emisividad: ",
     "PORCENTAJE-HERMETICO-BE = ", "PORCENTAJE-HERMETICO-BE-MAXIMO = "},
}};

}  // namespace

void FamiliaU::Anadir(float u) {
    // Rounding comes before the comparison, so 0.741 and 0.743 both become 0.74 and are kept once.
    // The maximum is taken from rounded values too, and that is what EscribirResumen tests against
    // the limit.
    const float v = Redondear(u, 2);
    for (float w : valores) {
        if (std::fabs(w - v) < 0.001F) {
            return;
        }
    }
    valores.push_back(v);
    if (v > maximo) {
        maximo = v;
    }
}

std::string FamiliaU::Texto() const {
    std::string texto = "( ";
    if (valores.empty()) {
        texto += Dos(0.0F);
    }
    for (std::size_t i = 0; i < valores.size(); ++i) {
        texto += (i == 0 ? "" : " , ") + Dos(valores[i]);
    }
    return texto + " )";
}

void ResumenEnvolvente::AnadirMuro(float area, float ua) {
    aMuros_ += area;
    aTotal_ += area;
    h_ += ua;
    muros_.Anadir(area > 0.0F ? ua / area : 0.0F);
}

void ResumenEnvolvente::AnadirMuroInterior(float area, float ua) {
    aMuros_ += area;
    aTotal_ += area;
    // The U stays out of muros_: an interior wall counts in the areas and in the weighted U, but
    // not in the UMUROS lines.
    h_ += ua;
}

void ResumenEnvolvente::AnadirParticionBloque(float area) {
    aBloque_ += area;
}

void ResumenEnvolvente::AnadirVentanaTecho(float area, float ua, const SalidaRequisitos& salida) {
    aVentanas_ += area;
    aTotal_ += area;
    h_ += ua;
    if (area > 0.0F && EsUnoDe(codigoZona_, {"3", "4", "5", "6", "7"})) {
        const float u = ua / area;
        salida.aviso(u <= kUMonolitico,
                     "Ventana proyecto techumbre U = " + Dos(u) +
                         " W/m2K U m\xE1ximo permitido = 3.6 W/m2K ",
                     0);
    }
}

void ResumenEnvolvente::AnadirVentanaVertical(float area, float ua) {
    aVentanas_ += area;
    aTotal_ += area;
    const float u = area > 0.0F ? ua / area : 0.0F;
    // Only above 3.6 does a window's own U enter h_; the other two kinds weigh in at 3.6. A window
    // of 2 m2 at U 2.0 goes to kind 2 and adds 7.2 W/K.
    if (u > kUMonolitico) {
        aTipo_[0] += area;
        h_ += u * area;
    } else if (u > kUHermetico) {
        aTipo_[1] += area;
        h_ += kUMonolitico * area;
    } else {
        aTipo_[2] += area;
        h_ += kUMonolitico * area;
    }
}

void ResumenEnvolvente::Cerrar() {
    // Half of the partition area joins the walls, which widens the divisor of the window
    // percentages and leaves the weighted U alone. Each call adds that half again, so close once,
    // after the last Anadir.
    aMuros_ += 0.5F * aBloque_;
    cerrado_ = true;
    uPonderada_ = aTotal_ > 0.0F ? h_ / aTotal_ : 0.0F;
}

void ResumenEnvolvente::EscribirResumen(const LimitesEnvolvente& limites,
                                        const SalidaRequisitos& salida) {
    if (!cerrado_) {
        Cerrar();
    }
    const auto familia = [&](const FamiliaU& f, const char* clave, const char* descripcion,
                             float limite) {
        salida.resultado(std::string(clave) + " = " + f.Texto());
        salida.resultado(std::string(clave) + "-MAXIMA = " + Dos(limite));
        salida.aviso(f.maximo <= limite,
                     std::string("Transmitancia T\xE9rmica de ") + descripcion + ": " +
                         Dos(f.maximo) + " W/m2K M\xE1xima permitida: " + Dos(limite) + " W/m2K",
                     0);
    };
    familia(muros_, "UMUROS", "muros", limites.muros);
    familia(techumbres_, "UTECHUMBRES", "techumbres", limites.techumbres);
    familia(pisos_, "UPISOS", "pisos", limites.pisos);

    const float divisor = aVentanas_ + aMuros_;
    for (int k = 0; k < 3; ++k) {
        if (aTipo_[k] > 0.0F) {
            // With 80 m2 of walls and 20 m2 of windows, 5 m2 of them of kind k, p is 5 % of the
            // envelope and s is 25 % of the windows. A limit of 60 % for the kind then allows m =
            // 25 * 60 * 0.01 = 15 %. A kind with area implies aVentanas_ > 0, so neither division
            // meets a zero.
            p_[k] = aTipo_[k] / divisor * 100.0F;
            s_[k] = aTipo_[k] / (0.01F * aVentanas_);
            m_[k] = s_[k] * limites.porcentajeMaximo[k] * 0.01F;
        }
    }
    bool dentro = true;
    for (int k = 0; k < 3; ++k) {
        if (s_[k] > 0.0F && p_[k] > m_[k]) {
            dentro = false;
        }
    }
    // The weighted U is consulted only when some glazing kind exceeds its share and the zone is
    // neither "1" nor "2"; otherwise both lines carry 0.
    if (EsUnoDe(codigoZona_, {"1", "2"}) || dentro) {
        salida.resultado("UPONDERADA = 0");
        salida.resultado("UPONDERADA-MAXIMA = 0");
    } else {
        salida.resultado("UPONDERADA = " + Dos(uPonderada_));
        salida.resultado("UPONDERADA-MAXIMA = " + Dos(limites.transmitanciaPonderada));
        if (uPonderada_ <= limites.transmitanciaPonderada) {
            // When the weighted U passes, all windows are judged together in row 0 against a
            // single limit. Zeroing the other shares makes the loop below write 0 for them,
            // whatever p_ and m_ still hold.
            s_ = {100.0F, 0.0F, 0.0F};
            m_[0] = 100.0F * limites.porcentajePonderadoVentanas1 * 0.01F;
            p_[0] = aVentanas_ / divisor * 100.0F;
        } else {
            // The weighted U fails as well: say so beside the failing percentages.
            salida.aviso(false,
                         "Transmitancia T\xE9rmica ponderada: " + Dos(uPonderada_) +
                             " W/m2K M\xE1xima permitida: " + Dos(limites.transmitanciaPonderada) +
                             " W/m2K",
                         0);
        }
    }
    for (int k = 0; k < 3; ++k) {
        const TextosTipo& t = kTextosTipo[k];
        if (s_[k] > 0.0F) {
            const std::string s = Cero(p_[k]);
            const std::string m = Cero(m_[k]);
            salida.aviso(p_[k] <= m_[k], t.mensaje + s + "% M\xE1ximo permitido: " + m + "%", 0);
            salida.resultado(t.linea + s);
            salida.resultado(t.lineaMaximo + m);
        } else {
            salida.resultado(std::string(t.linea) + "0");
            salida.resultado(std::string(t.lineaMaximo) + "0");
        }
    }
}

}  // namespace motor
