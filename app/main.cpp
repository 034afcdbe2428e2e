// Program entry: the toolkit's application macro makes main() and creates the one MainApp.
#include "app/main_app.h"

wxIMPLEMENT_APP(MainApp);
