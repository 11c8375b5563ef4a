\\ PARI/GP, one thread: the inverses of the Hilbert matrices of order 20 and 40 and of a random
\\ 40 x 40 integer matrix in [-100, 100], the power M^100 of a random 10 x 10 integer matrix in
\\ [-9, 9] and matsolve of a random 40 x 40 system in [-100, 100]. Each line: case and median
\\ seconds. The run count comes from the environment variable RUNS (default 5).
default(nbthreads, 1);
runs = if (getenv("RUNS"), eval(getenv("RUNS")), 5);
\\ Median seconds of one evaluation of the closure f; a sample repeats f for at least 50 ms.
median_seconds(f) =
{
  my(samples = vector(runs));
  for (s = 1, runs,
    my(count = 0, start = getabstime(), elapsed);
    until (elapsed >= 50, f(); count++; elapsed = getabstime() - start);
    samples[s] = elapsed / count / 1000.);
  samples = vecsort(samples);
  if (runs % 2, samples[(runs + 1) \ 2], (samples[runs \ 2] + samples[runs \ 2 + 1]) / 2);
}
report(name, f) = printf("%s %.9e\n", name, median_seconds(f));

setrand(40);
h20 = mathilbert(20);
h40 = mathilbert(40);
r40 = matrix(40, 40, i, j, random(201) - 100);
p10 = matrix(10, 10, i, j, random(19) - 9);
s40 = matrix(40, 40, i, j, random(201) - 100);
b40 = vectorv(40, i, random(201) - 100);
report("ExactInverse/Hilbert20", () -> 1 / h20);
report("ExactInverse/Hilbert40", () -> 1 / h40);
report("ExactInverse/Random40", () -> 1 / r40);
report("ExactPower/Random10", () -> p10^100);
report("ExactSolve/Random40", () -> matsolve(s40, b40));
quit;
