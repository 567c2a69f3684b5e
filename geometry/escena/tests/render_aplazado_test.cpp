// Coalesced render requests: one frame per turn of the event loop however many requests, none
// without a request, and a frame drawn at once leaves nothing due.

#include "geometry/escena/render_aplazado.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An event loop that runs what was scheduled when it turns.
struct Bucle {
    std::vector<RenderAplazado::Accion> programadas;
    void Girar() {
        auto ahora = std::move(programadas);
        programadas.clear();
        for (auto& accion : ahora) {
            accion();
        }
    }
};

class Aplazado : public ::testing::Test {
  protected:
    Bucle bucle_;
    int frames_ = 0;
    RenderAplazado render_{[this] { ++frames_; },
                           [this](RenderAplazado::Accion a) { bucle_.programadas.push_back(a); }};
};

TEST_F(Aplazado, ManyRequestsInOneTurnDrawOneFrame) {
    for (int i = 0; i < 1000; ++i) {
        render_.Pedir();
    }
    EXPECT_EQ(frames_, 0);
    EXPECT_EQ(bucle_.programadas.size(), 1U);
    bucle_.Girar();
    EXPECT_EQ(frames_, 1);
    EXPECT_FALSE(render_.Pendiente());
    bucle_.Girar();  // nothing more is due
    EXPECT_EQ(frames_, 1);
}

TEST_F(Aplazado, EachTurnWithRequestsDrawsItsOwnFrame) {
    for (int turno = 0; turno < 3; ++turno) {
        render_.Pedir();
        render_.Pedir();
        bucle_.Girar();
    }
    EXPECT_EQ(frames_, 3);
    EXPECT_EQ(render_.Pedidos(), 6);
    EXPECT_EQ(render_.Dibujados(), 3);
}

TEST_F(Aplazado, AFrameDrawnAtOnceOrByTheViewLeavesNothingForTheTurn) {
    render_.Pedir();
    render_.Atender();
    EXPECT_EQ(frames_, 1);
    render_.Pedir();
    render_.Atendido();  // the view drew on its own
    bucle_.Girar();
    EXPECT_EQ(frames_, 1);
    render_.Pedir();  // a later request is scheduled again
    bucle_.Girar();
    EXPECT_EQ(frames_, 2);
}

}  // namespace
