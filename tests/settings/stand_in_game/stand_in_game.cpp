// The game's stand-in on Windows, where a game is a program, not a script:
// writes the name it was started by into "started.txt" in the folder it
// runs in, and ends.
#include <fstream>

int main(int, char** argv) {
  std::ofstream("started.txt") << argv[0] << "\n";
  return 0;
}
