#include "enclosures/emparejar_muros.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/coordenadas.h"
#include "enclosures/contorno_plano.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/fachada.h"
#include "enclosures/lado_de_origen.h"
#include "envelope/muro.h"
#include "model/espacio.h"

namespace {

// Wider than any tolerance of the side search, so that the box test never drops a space whose
// side the search would find.
constexpr float kHolguraCaja = 0.25F;

// A listed space with its plan box, its outline as a polygon made on first use.
class Candidato {
  public:
    explicit Candidato(Espacio& espacio) : espacio_(&espacio) {
        const Coordenadas& puntos = *espacio.ObtenerCoordenadas();
        for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
            xMin_ = std::min(xMin_, puntos.X(i));
            xMax_ = std::max(xMax_, puntos.X(i));
            yMin_ = std::min(yMin_, puntos.Y(i));
            yMax_ = std::max(yMax_, puntos.Y(i));
        }
    }

    Espacio& Vecino() const { return *espacio_; }

    // The side of the outline on which the point lies, or -1.
    int Lado(float x, float y) {
        if (x < xMin_ - kHolguraCaja || x > xMax_ + kHolguraCaja || y < yMin_ - kHolguraCaja ||
            y > yMax_ + kHolguraCaja) {
            return -1;
        }
        if (!poligono_) {
            poligono_ = PoligonoDeCoordenadas(*espacio_->ObtenerCoordenadas());
        }
        return poligono_->ComprobarLados(x, y);
    }

  private:
    Espacio* espacio_;
    float xMin_ = 1e30F;
    float xMax_ = -1e30F;
    float yMin_ = 1e30F;
    float yMax_ = -1e30F;
    std::unique_ptr<Poligono> poligono_;
};

std::vector<Candidato> Candidatos(const ObjetoBase& planta, const ListaTextos& otros) {
    std::unordered_map<std::string, Espacio*> porNombre;
    for (int i = 0; i < planta.NumeroHijos(); ++i) {
        if (auto* espacio = dynamic_cast<Espacio*>(planta.ObtenerHijo(i))) {
            porNombre.try_emplace(espacio->ObtenerNombre(), espacio);
        }
    }
    std::vector<Candidato> candidatos;
    for (const std::string& nombre : otros) {
        const auto encontrado = porNombre.find(nombre);
        if (encontrado != porNombre.end() &&
            encontrado->second->ObtenerCoordenadas()->NumeroPuntos() >= 3) {
            candidatos.emplace_back(*encontrado->second);
        }
    }
    return candidatos;
}

bool Generado(const Muro& muro) {
    PropiedadColor color = kColorNegro;
    muro.ObtenerColor("Inclinación", color);
    const std::string origen = TextoPropiedad(muro, "Origen");
    return color == kColorVerde && TextoPropiedad(muro, "Poligono") == "Ninguno" &&
           origen != "TECHO" && origen != "SUELO" && !muro.EstaAlNivelDelSuelo();
}

void QuitarParedDeLado(Espacio& vecino, int lado) {
    const std::string origen = OrigenDeLado(lado);
    for (int i = 0; i < vecino.NumeroHijos(); ++i) {
        ObjetoBase* hijo = vecino.ObtenerHijo(i);
        if (hijo->ObtenerTipo() == 5 && TextoPropiedad(*hijo, "Origen") == origen) {
            hijo->QuitarDibujo();
            vecino.QuitarHijo(hijo);
            return;
        }
    }
}

// The outside wall in place of the interior one; a location that names no side leaves it.
void PasarAFachada(Espacio& espacio, Muro& muro) {
    const std::optional<int> lado = LadoDeOrigenCerramiento(
        TextoPropiedad(muro, "Origen"), espacio.ObtenerCoordenadas()->NumeroPuntos());
    if (!lado) {
        return;
    }
    muro.QuitarDibujo();
    espacio.QuitarHijo(&muro);
    const int anterior = espacio.LadoActual();
    CerrarFachada(espacio, *lado);
    espacio.PonerEntero("Contorno", anterior);
}

}  // namespace

void ActualizarMuros(Espacio& espacio, const ListaTextos& otros) {
    const ObjetoBase* planta = espacio.ObtenerPadre();
    if (planta == nullptr) {
        return;
    }
    std::vector<Candidato> candidatos = Candidatos(*planta, otros);
    ListaTextos nombres;
    espacio.ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        auto* muro = dynamic_cast<Muro*>(espacio.BuscarPorNombre(nombre));
        if (muro == nullptr || muro->ObtenerTipo() != 5 || !Generado(*muro)) {
            continue;
        }
        if (muro->NumeroVertices() < 3) {
            return;
        }
        float x0 = 0.0F;
        float y0 = 0.0F;
        float x1 = 0.0F;
        float y1 = 0.0F;
        float z = 0.0F;
        muro->ObtenerVertice(0, x0, y0, z);
        muro->ObtenerVertice(1, x1, y1, z);
        const float mx = 0.5F * (x0 + x1);
        const float my = 0.5F * (y0 + y1);
        bool emparejado = false;
        for (Candidato& candidato : candidatos) {
            const int lado = candidato.Lado(mx, my);
            if (lado == -1) {
                continue;
            }
            Espacio& vecino = candidato.Vecino();
            QuitarParedDeLado(vecino, lado);
            int multiplicado = 0;
            vecino.ObtenerEntero("Multiplicado", multiplicado);
            if (multiplicado == 0) {
                muro->PonerTexto("Vecino", vecino.ObtenerNombre());
                muro->PonerTexto("TipoParamento", "ESTANDAR");
            } else {
                muro->PonerTexto("TipoParamento", "ADIABATICO");
                muro->PonerTexto("Vecino", espacio.ObtenerNombre());
            }
            emparejado = true;
        }
        if (!emparejado && TextoPropiedad(*muro, "TipoParamento") != "ADIABATICO") {
            PasarAFachada(espacio, *muro);
        }
    }
}
