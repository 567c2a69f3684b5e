// The scene's drawing service: adding, updating, finding and removing the records of drawn items.

#include "geometry/escena/vedificio.h"

#include <vtkCamera.h>
#include <vtkObject.h>
#include <vtkPolygon.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "common/coordenadas.h"
#include "geometry/escena/vista_escena.h"

namespace {

// Half the gap between a window's two faces, along its normal.
constexpr double kSeparacionCaras = 0.003;
// How near a point must be to its floor's level to lie on it.
constexpr double kToleranciaNivel = 0.01;

// The unit normal of a polygon, its points counter-clockwise about it.
std::array<double, 3> Normal(const std::vector<std::array<float, 3>>& coordenadas) {
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    puntos->SetNumberOfPoints(static_cast<vtkIdType>(coordenadas.size()));
    for (size_t i = 0; i < coordenadas.size(); ++i) {
        const auto& p = coordenadas[i];
        puntos->SetPoint(static_cast<vtkIdType>(i), p[0], p[1], p[2]);
    }
    std::array<double, 3> normal = {0.0, 0.0, 0.0};
    vtkPolygon::ComputeNormal(puntos, normal.data());
    return normal;
}

// A window's faces stand on either side of its plane, its edges with the front one, so that one
// face is always nearer the eye than the wall it lies in.
void SepararCaras(poligono& r) {
    const std::array<double, 3> normal = Normal(r.coordenadas);
    std::array<double, 3> delante{};
    std::array<double, 3> detras{};
    for (size_t i = 0; i < 3; ++i) {
        delante[i] = kSeparacionCaras * normal[i];
        detras[i] = -kSeparacionCaras * normal[i];
    }
    PonerPosicion(r, kActorSuperficie, delante);
    PonerPosicion(r, kActorCaraOpuesta, detras);
    PonerPosicion(r, kActorContorno, delante);
}

}  // namespace

Vedificio::Vedificio() : picker(vtkSmartPointer<vtkPicker>::New()) {}

Vedificio::~Vedificio() = default;

void Vedificio::PonerVista(VistaEscena* nueva) {
    vista = nueva;
    rendererVista = nueva != nullptr ? nueva->Renderer() : nullptr;
}

vtkPicker* Vedificio::Picker() {
    PrepararVista();
    return picker;
}

std::vector<const poligono*> Vedificio::RegistrosTocados(vtkPropCollection* actores) const {
    std::vector<const poligono*> tocados;
    if (actores == nullptr || actores->GetNumberOfItems() == 0) {
        return tocados;
    }
    for (const poligono& r : registros) {
        if (r.actorSuperficie != nullptr && actores->IsItemPresent(r.actorSuperficie) != 0) {
            tocados.push_back(&r);
        }
    }
    return tocados;
}

void Vedificio::LeerPuntos(const Coordenadas& origen, poligono& registro) {
    const int n = origen.NumeroPuntos();
    registro.coordenadas.resize(static_cast<size_t>(std::max(n, 0)));
    if (!origenEscena && n > 0) {
        const Vec3d primero = origen.Punto(0);
        origenEscena = OrigenParaPunto(primero.x, primero.y);
    }
    for (int i = 0; i < n; ++i) {
        const auto [x, y, z] = EnEscena(origen.Punto(i), *origenEscena);
        rectangulo.xMin = std::min(rectangulo.xMin, x);
        rectangulo.xMax = std::max(rectangulo.xMax, x);
        rectangulo.yMin = std::min(rectangulo.yMin, y);
        rectangulo.yMax = std::max(rectangulo.yMax, y);
        registro.coordenadas[static_cast<size_t>(i)] = {x, y, z};
    }
}

void Vedificio::AspectoInicial(poligono& r) const {
    r.aspectoSuperficie.color = ColorSuperficie(r.tipo);
    r.aspectoContorno.color = ColorContorno(r.tipo);
    std::optional<std::array<double, 3>> desplazamiento = DesplazamientoFijo(r.tipo);
    if (SeColocaPorNivel(r.tipo)) {
        desplazamiento = DesplazamientoPorNivel(PosicionRespectoPlanta(r));
    }
    if (desplazamiento) {
        r.aspectoSuperficie.posicion = *desplazamiento;
        r.aspectoContorno.posicion = *desplazamiento;
    }
    if (r.tipo == kDibujoEspacio) {
        r.aspectoSuperficie.opacidad = 0.5;
    }
    if (r.tipo == kDibujoVentana && !r.coordenadas.empty()) {
        r.aspectoCaraOpuesta.color = ColorSuperficie(kDibujoVentana);
        SepararCaras(r);
    }
}

void Vedificio::AnadirElemento(const Coordenadas& origen, int id, int tipo, std::string_view planta,
                               std::string_view espacio, std::string_view elemento,
                               ObjetoBase* objeto) {
    poligono& r = registros.emplace_back();
    porId[id].push_back(std::prev(registros.end()));
    r.nombrePlanta = planta;
    r.nombreEspacio = espacio;
    r.nombreElemento = elemento;
    r.tipo = tipo;
    r.idDibujo = id;
    r.elemento = objeto;
    r.estado = 0;
    if (tipo == kDibujoPlanta && primeraPlantaVigente) {
        primeraPlanta.try_emplace(r.nombrePlanta, &r);
    }
    LeerPuntos(origen, r);
    vtkObject::GlobalWarningDisplayOff();
    AspectoInicial(r);

    const size_t n = r.coordenadas.size();
    if (n < 1) {
        return;
    }
    PonerSuperficie(r);
    // A window's edges go in even with a single point.
    if (n >= 2 || tipo == kDibujoVentana) {
        PonerActor(r, kActorContorno);
    }
    if (tipo == kDibujoVentana) {
        // A window's addition renders the view twice, as it stands; its own actors come with
        // the next redraw.
        Renderizar();
        Renderizar();
    }
    r.estado = 1;
}

void Vedificio::ActualizarElemento(const Coordenadas& origen, int id, int tipo,
                                   std::string_view /*planta*/, std::string_view /*espacio*/,
                                   std::string_view elemento) {
    poligono* r = Buscar(id);
    if (r == nullptr) {
        return;
    }
    if (r->estado == 1) {
        QuitarSuperficie(*r);
    }
    LeerPuntos(origen, *r);
    r->tipo = tipo;
    primeraPlantaVigente = false;  // the kind or a floor's name may change
    const size_t n = r->coordenadas.size();
    r->conCeldas = n >= 2;
    // A window moved into another plane (a wall turned with its building) keeps its faces on
    // either side of the new one.
    if (r->tipo == kDibujoVentana && n >= 3) {
        SepararCaras(*r);
    }
    if (r->Construido()) {
        RehacerGeometria(*r);
    }

    // A hidden item stays hidden: its edges come back only when it is shown.
    QuitarActor(*r, kActorContorno);
    if (r->estado == 1 && n >= 2) {
        PonerActor(*r, kActorContorno);
    }
    if (r->estado == 1) {
        PonerSuperficie(*r);
    }

    if (r->tipo == kDibujoPlanta) {
        const std::string anterior = r->nombrePlanta;
        for (poligono& otro : registros) {
            if (otro.nombrePlanta == anterior) {
                otro.nombrePlanta = elemento;
            }
        }
    } else if (r->tipo == kDibujoEspacio) {
        const std::string anterior = r->nombreEspacio;
        for (poligono& otro : registros) {
            if (otro.nombreEspacio == anterior) {
                otro.nombreEspacio = elemento;
            }
        }
    }
    r->nombreElemento = elemento;
}

void Vedificio::AnadirSombreamiento(const Coordenadas& origen, int id, int tipo,
                                    std::string_view planta, std::string_view espacio,
                                    std::string_view etiqueta) {
    AnadirElemento(origen, id, tipo, planta, espacio, etiqueta, nullptr);
    if (origen.NumeroPuntos() < 1 || rendererVista == nullptr) {
        return;
    }
    vtkCamera* camara = rendererVista->GetActiveCamera();
    camara->SetViewAngle(45.0);
    camara->Zoom(1.3);
}

int Vedificio::EliminarElemento(int id) {
    const auto entrada = porId.find(id);
    if (entrada == porId.end()) {
        return 0;
    }
    const auto registro = entrada->second.front();
    poligono* r = &*registro;
    // A removal comes alone, not in bulk like additions: the view is readied first, so that it
    // ends holding every shown item but this one.
    r->actoresPedidos = 0;
    PrepararVista();
    if (r->tipo == kDibujoPlanta) {
        primeraPlantaVigente = false;
    }
    QuitarActor(*r, kActorContorno);
    if (r->estado == 1 || r->idDibujo == idResaltado) {
        if (r->idDibujo == idResaltado) {
            idResaltado = -1;
        }
        QuitarSuperficie(*r);
    }
    if (r->Construido()) {
        --construidos;
    }
    entrada->second.erase(entrada->second.begin());
    if (entrada->second.empty()) {
        porId.erase(entrada);
    }
    registros.erase(registro);
    if (registros.empty()) {
        origenEscena.reset();  // the next building drawn chooses its own
    }
    return id;
}

poligono* Vedificio::Buscar(int id) {
    const auto entrada = porId.find(id);
    return entrada == porId.end() ? nullptr : &*entrada->second.front();
}

poligono* Vedificio::BuscarRegistro(int id) {
    poligono* r = Buscar(id);
    if (r != nullptr) {
        Construir(*r, kTodosLosActores);
    }
    return r;
}

bool Vedificio::Construido(int id) const {
    const auto entrada = porId.find(id);
    return entrada != porId.end() && entrada->second.front()->Construido();
}

const std::list<poligono>& Vedificio::Registros() const {
    for (poligono& r : registros) {
        Construir(r, kTodosLosActores);
    }
    hayPendientes = false;
    return registros;
}

void Vedificio::Construir(poligono& registro, unsigned actores) const {
    const bool nuevo = !registro.Construido();
    ConstruirDibujo(registro, actores | registro.actoresPedidos);
    if (nuevo) {
        ++construidos;
    }
    // A window's back face first, so that its front face and edges are drawn over it.
    const unsigned pedidos = std::exchange(registro.actoresPedidos, 0U);
    for (const ActorRegistro actor : {kActorCaraOpuesta, kActorSuperficie, kActorContorno}) {
        if ((pedidos & actor) != 0) {
            PonerActor(registro, actor);
        }
    }
}

void Vedificio::PrepararVista() {
    if (!hayPendientes) {
        return;
    }
    for (poligono& r : registros) {
        if (r.actoresPedidos != 0) {
            Construir(r, r.actoresPedidos);
        }
    }
    hayPendientes = false;
}

const poligono* Vedificio::PrimeraPlanta(const std::string& nombre) const {
    if (!primeraPlantaVigente) {
        primeraPlanta.clear();
        for (const poligono& r : registros) {
            if (r.tipo == kDibujoPlanta) {
                primeraPlanta.try_emplace(r.nombrePlanta, &r);
            }
        }
        primeraPlantaVigente = true;
    }
    const auto planta = primeraPlanta.find(nombre);
    return planta == primeraPlanta.end() ? nullptr : planta->second;
}

PosicionPlanta Vedificio::PosicionRespectoPlanta(const poligono& registro) const {
    const poligono* planta = PrimeraPlanta(registro.nombrePlanta);
    if (planta == nullptr || planta->coordenadas.empty()) {
        return PosicionPlanta::Apoyado;
    }
    const double z0 = planta->coordenadas.front()[2];
    const size_t n = registro.coordenadas.size();
    size_t enNivel = 0;
    for (const auto& p : registro.coordenadas) {
        if (std::fabs(static_cast<double>(p[2]) - z0) < kToleranciaNivel) {
            ++enNivel;
        }
    }
    if (n > 0 && enNivel == n) {
        return PosicionPlanta::EnElNivel;
    }
    return enNivel == 0 ? PosicionPlanta::FueraDelNivel : PosicionPlanta::Apoyado;
}

// The renderer's AddActor first scans all its props for this one, which made building a large
// scene quadratic. A prop in a renderer lists the renderer among its consumers (a short list),
// so the test is made there and the prop added as AddActor adds it.
void Vedificio::PonerActor(poligono& registro, ActorRegistro actor) const {
    if (rendererVista == nullptr) {
        return;
    }
    vtkActor* a = Actor(registro, actor);
    if (a == nullptr) {
        registro.actoresPedidos |= actor;
        hayPendientes = true;
        return;
    }
    if (a->IsConsumer(rendererVista) == 0) {
        rendererVista->GetViewProps()->AddItem(a);
        a->AddConsumer(rendererVista);
    }
}

void Vedificio::QuitarActor(poligono& registro, ActorRegistro actor) const {
    if (rendererVista == nullptr) {
        return;
    }
    vtkActor* a = Actor(registro, actor);
    if (a == nullptr) {
        registro.actoresPedidos &= ~static_cast<unsigned>(actor);
        return;
    }
    if (a->IsConsumer(rendererVista) != 0) {
        rendererVista->RemoveActor(a);
    }
}

void Vedificio::PonerSuperficie(poligono& registro) {
    PonerActor(registro, kActorSuperficie);
    if (registro.tipo == kDibujoVentana) {
        PonerActor(registro, kActorCaraOpuesta);
    }
}

void Vedificio::QuitarSuperficie(poligono& registro) const {
    QuitarActor(registro, kActorSuperficie);
    if (registro.tipo == kDibujoVentana) {
        QuitarActor(registro, kActorCaraOpuesta);
    }
}
