// The chopper game: parses the command line and runs the app.
#include "app/App.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    switch (app::ParseOptions(argc, argv, options)) {
        case app::ParseResult::ExitOk:
            return 0;
        case app::ParseResult::ExitError:
            return 2;
        case app::ParseResult::Run:
            break;
    }
    return app::RunApp(options);
}
