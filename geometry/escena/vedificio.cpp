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

#include "common/coordenadas.h"
#include "geometry/escena/vista_escena.h"

namespace {

// Half the gap between a window's two faces, along its normal.
constexpr double kSeparacionCaras = 0.003;
// How near a point must be to its floor's level to lie on it.
constexpr double kToleranciaNivel = 0.01;

vtkSmartPointer<vtkCellArray> CeldaPoligono(vtkIdType n) {
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    celdas->InsertNextCell(n);
    for (vtkIdType i = 0; i < n; ++i) {
        celdas->InsertCellPoint(i);
    }
    return celdas;
}

}  // namespace

Vedificio::Vedificio() : picker(vtkSmartPointer<vtkPicker>::New()) {}

Vedificio::~Vedificio() = default;

void Vedificio::PonerVista(VistaEscena* nueva) {
    vista = nueva;
    rendererVista = nueva != nullptr ? nueva->Renderer() : nullptr;
}

vtkSmartPointer<vtkPoints> Vedificio::LeerPuntos(const Coordenadas& origen) {
    const int n = origen.NumeroPuntos();
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    puntos->SetNumberOfPoints(n);
    for (int i = 0; i < n; ++i) {
        float x = 0.0F;
        float y = 0.0F;
        float z = 0.0F;
        origen.ObtenerPunto(i, x, y, z);
        rectangulo.xMin = std::min(rectangulo.xMin, x);
        rectangulo.xMax = std::max(rectangulo.xMax, x);
        rectangulo.yMin = std::min(rectangulo.yMin, y);
        rectangulo.yMax = std::max(rectangulo.yMax, y);
        puntos->SetPoint(i, x, y, z);
    }
    return puntos;
}

void Vedificio::AnadirElemento(const Coordenadas& origen, int id, int tipo, std::string_view planta,
                               std::string_view espacio, std::string_view elemento,
                               ObjetoBase* objeto) {
    const vtkIdType n = origen.NumeroPuntos();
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

    r.actorSuperficie = vtkSmartPointer<vtkActor>::New();
    r.actorCaraOpuesta = vtkSmartPointer<vtkActor>::New();
    r.mapperContorno = vtkSmartPointer<vtkPolyDataMapper>::New();
    r.actorContorno = vtkSmartPointer<vtkActor>::New();
    r.puntos = LeerPuntos(origen);

    r.filtroTriangulos = vtkSmartPointer<vtkTriangleFilter>::New();
    r.datosPoligono = vtkSmartPointer<vtkPolyData>::New();
    r.mapperSuperficie = vtkSmartPointer<vtkPolyDataMapper>::New();
    r.celdas = CeldaPoligono(n);
    r.datosPoligono->SetPoints(r.puntos);
    r.datosPoligono->SetPolys(r.celdas);
    r.filtroTriangulos->SetInputData(r.datosPoligono);
    r.mapperSuperficie->SetInputConnection(r.filtroTriangulos->GetOutputPort());
    r.mapperContorno->SetInputData(r.datosPoligono);
    r.actorSuperficie->SetMapper(r.mapperSuperficie);
    r.actorCaraOpuesta->SetMapper(r.mapperSuperficie);
    r.actorContorno->SetMapper(r.mapperContorno);

    vtkObject::GlobalWarningDisplayOff();

    if (const auto color = ColorSuperficie(tipo)) {
        PonerColor(r.actorSuperficie, *color);
    }
    PonerColor(r.actorContorno, ColorContorno(tipo));
    std::optional<std::array<double, 3>> desplazamiento = DesplazamientoFijo(tipo);
    if (SeColocaPorNivel(tipo)) {
        desplazamiento = DesplazamientoPorNivel(PosicionRespectoPlanta(r));
    }
    if (desplazamiento) {
        r.actorSuperficie->SetPosition(desplazamiento->data());
        r.actorContorno->SetPosition(desplazamiento->data());
    }

    r.actorContorno->GetProperty()->SetRepresentationToWireframe();
    vtkProperty* superficie = r.actorSuperficie->GetProperty();
    superficie->SetDiffuse(0.3);
    superficie->SetAmbient(0.7);
    superficie->SetSpecular(0.0);
    superficie->SetOpacity(1.0);
    if (tipo == kDibujoVentana) {
        r.actorCaraOpuesta->GetProperty()->SetOpacity(1.0);
    }
    if (tipo == kDibujoEspacio) {
        superficie->SetOpacity(0.5);
    }

    if (n < 1) {
        return;
    }
    PonerActor(r.actorSuperficie);
    if (n >= 2) {
        PonerActor(r.actorContorno);
    }
    if (tipo == kDibujoVentana) {
        PonerActor(r.actorCaraOpuesta);
        const ColorRGB color = *ColorSuperficie(kDibujoVentana);
        PonerColor(r.actorSuperficie, color);
        PonerColor(r.actorCaraOpuesta, color);
        double normal[3] = {0.0, 0.0, 0.0};
        vtkPolygon::ComputeNormal(r.puntos, normal);
        double delante[3];
        double detras[3];
        for (int i = 0; i < 3; ++i) {
            delante[i] = kSeparacionCaras * normal[i];
            detras[i] = -kSeparacionCaras * normal[i];
        }
        r.actorSuperficie->SetPosition(delante);
        r.actorCaraOpuesta->SetPosition(detras);
        r.actorContorno->SetPosition(delante);
        // Put back after the window's other face, so that they are drawn over it.
        QuitarActor(r.actorSuperficie);
        QuitarActor(r.actorContorno);
        Redibujar();
        PonerActor(r.actorSuperficie);
        PonerActor(r.actorContorno);
        Redibujar();
    }
    r.estado = 1;
}

void Vedificio::ActualizarElemento(const Coordenadas& origen, int id, int tipo,
                                   std::string_view /*planta*/, std::string_view /*espacio*/,
                                   std::string_view elemento) {
    poligono* r = BuscarRegistro(id);
    if (r == nullptr) {
        return;
    }
    if (r->estado == 1) {
        QuitarActor(r->actorSuperficie);
        if (r->tipo == kDibujoVentana) {
            QuitarActor(r->actorCaraOpuesta);
        }
    }
    const vtkIdType n = origen.NumeroPuntos();
    r->puntos = LeerPuntos(origen);
    r->tipo = tipo;
    primeraPlantaVigente = false;  // the kind or a floor's name may change

    r->celdas = CeldaPoligono(n);
    r->datosPoligono = vtkSmartPointer<vtkPolyData>::New();
    r->datosPoligono->SetPoints(r->puntos);
    if (n >= 2) {
        r->datosPoligono->SetPolys(r->celdas);
    }
    r->filtroTriangulos->SetInputData(r->datosPoligono);
    r->mapperContorno->SetInputData(r->datosPoligono);
    r->actorSuperficie->SetMapper(r->mapperSuperficie);
    r->actorCaraOpuesta->SetMapper(r->mapperSuperficie);

    // A hidden item stays hidden: its edges come back only when it is shown.
    QuitarActor(r->actorContorno);
    if (r->estado == 1 && n >= 2) {
        PonerActor(r->actorContorno);
    }
    if (r->estado == 1) {
        PonerActor(r->actorSuperficie);
        if (r->tipo == kDibujoVentana) {
            PonerActor(r->actorCaraOpuesta);
        }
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
    if (r->tipo == kDibujoPlanta) {
        primeraPlantaVigente = false;
    }
    QuitarActor(r->actorContorno);
    if (r->estado == 1 || r->idDibujo == idResaltado) {
        if (r->idDibujo == idResaltado) {
            idResaltado = -1;
        }
        QuitarSuperficie(*r);
    }
    entrada->second.erase(entrada->second.begin());
    if (entrada->second.empty()) {
        porId.erase(entrada);
    }
    registros.erase(registro);
    return id;
}

poligono* Vedificio::BuscarRegistro(int id) {
    const auto entrada = porId.find(id);
    return entrada == porId.end() ? nullptr : &*entrada->second.front();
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
    if (planta == nullptr || planta->puntos->GetNumberOfPoints() == 0) {
        return PosicionPlanta::Apoyado;
    }
    const double z0 = planta->puntos->GetPoint(0)[2];
    const vtkIdType n = registro.puntos->GetNumberOfPoints();
    vtkIdType enNivel = 0;
    for (vtkIdType i = 0; i < n; ++i) {
        if (std::fabs(registro.puntos->GetPoint(i)[2] - z0) < kToleranciaNivel) {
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
void Vedificio::PonerActor(vtkActor* actor) const {
    if (rendererVista != nullptr && actor->IsConsumer(rendererVista) == 0) {
        rendererVista->GetViewProps()->AddItem(actor);
        actor->AddConsumer(rendererVista);
    }
}

void Vedificio::QuitarActor(vtkActor* actor) const {
    if (rendererVista != nullptr && actor->IsConsumer(rendererVista) != 0) {
        rendererVista->RemoveActor(actor);
    }
}

void Vedificio::PonerSuperficie(poligono& registro) const {
    PonerActor(registro.actorSuperficie);
    if (registro.tipo == kDibujoVentana) {
        PonerActor(registro.actorCaraOpuesta);
    }
}

void Vedificio::QuitarSuperficie(poligono& registro) const {
    QuitarActor(registro.actorSuperficie);
    if (registro.tipo == kDibujoVentana) {
        QuitarActor(registro.actorCaraOpuesta);
    }
}
