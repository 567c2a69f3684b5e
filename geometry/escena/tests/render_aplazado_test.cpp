// Coalesced render requests: while work runs, a turn of the event loop draws a frame only when the
// interval has passed; the idle loop draws the due frame at once; nothing is drawn without a
// request.

#include "geometry/escena/render_aplazado.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An event loop that runs what was scheduled when it turns, and a clock the test moves.
struct Bucle {
    std::vector<RenderAplazado::Accion> programadas;
    double ahora = 100.0;
    void Girar(double segundos = 0.0) {
        ahora += segundos;
        auto turno = std::move(programadas);
        programadas.clear();
        for (auto& accion : turno) {
            accion();
        }
    }
};

class Aplazado : public ::testing::Test {
  protected:
    Bucle bucle_;
    int frames_ = 0;
    RenderAplazado render_{[this] { ++frames_; },
                           [this](RenderAplazado::Accion a) { bucle_.programadas.push_back(a); },
                           [this] { return bucle_.ahora; }, 0.25};
};

TEST_F(Aplazado, ManyRequestsOfShortWorkDrawOneFrameWhenTheLoopIsIdle) {
    for (int turno = 0; turno < 100; ++turno) {
        for (int i = 0; i < 10; ++i) {
            render_.Pedir();
        }
        bucle_.Girar(0.001);  // the work lets the windows repaint
    }
    EXPECT_EQ(frames_, 0);
    render_.Atender();  // the work ended: the loop is idle
    EXPECT_EQ(frames_, 1);
    EXPECT_FALSE(render_.Pendiente());
    render_.Atender();
    bucle_.Girar(1.0);
    EXPECT_EQ(frames_, 1);
    EXPECT_EQ(render_.Pedidos(), 1000);
}

TEST_F(Aplazado, LongWorkShowsAFrameEachIntervalAtMostOnePerTurn) {
    // Four seconds of work, a turn every 10 ms with requests in between.
    for (int turno = 0; turno < 400; ++turno) {
        render_.Pedir();
        render_.Pedir();
        bucle_.Girar(0.01);
    }
    EXPECT_GE(frames_, 14);
    EXPECT_LE(frames_, 16);
    render_.Atender();
    EXPECT_LE(frames_, 17);
}

TEST_F(Aplazado, AQuietViewsRequestWaitsForTheIdleLoopNotForTheInterval) {
    render_.Pedir();
    bucle_.Girar(10.0);  // long after any frame: the turn draws it
    EXPECT_EQ(frames_, 1);
    bucle_.ahora += 10.0;
    render_.Pedir();
    render_.Atender();  // a handler returned, the loop went idle
    EXPECT_EQ(frames_, 2);
}

TEST_F(Aplazado, AFrameTheViewDrewOnItsOwnLeavesNothingDue) {
    render_.Pedir();
    render_.Atendido();
    bucle_.Girar(1.0);
    render_.Atender();
    EXPECT_EQ(frames_, 0);
    EXPECT_FALSE(render_.Pendiente());
}

}  // namespace
