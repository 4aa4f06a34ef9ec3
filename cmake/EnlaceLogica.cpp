// Links the whole logic library with its own dependencies only (see
// CMakeLists.txt): nothing to run.
int main()
{
    return 0;
}
