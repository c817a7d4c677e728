#pragma once

/// What a frame asked of the graphics device, all passes together.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void Count(int trianglesInCall) {
        ++drawCalls;
        triangles += trianglesInCall;
    }
};
