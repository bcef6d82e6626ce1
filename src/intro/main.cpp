// Start-up: the introduction screen is created and loaded first; its load brings up the splash
// window, which gives way to the introduction screen.
#include "application.h"

int main(int argc, char** argv) { return intro::runApplication(argc, argv); }
