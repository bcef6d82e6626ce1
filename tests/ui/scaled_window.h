#pragma once
// A window of the program laid out on the usual design size, at the size a test gives it.
#include "ui/form.h"

class ScaledWindow : public ui::Form {
  public:
    ScaledWindow(int width, int height) {
        setDesignSize(9600, 7200);
        resize(width, height);
    }
};
