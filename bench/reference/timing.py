"""Shared timing for the reference programs: the median over several runs of one call, in CPU
time of this process (every reference runs on one thread), which a busy machine disturbs less
than the wall clock."""
import statistics
import time


def median_seconds(call, runs, min_time=0.05):
    """Median time of one call over `runs` samples; a sample repeats a fast call until it has
    lasted min_time seconds and divides by the repeat count."""
    samples = []
    for _ in range(runs):
        count = 0
        start = time.process_time()
        while True:
            call()
            count += 1
            elapsed = time.process_time() - start
            if elapsed >= min_time:
                break
        samples.append(elapsed / count)
    return statistics.median(samples)


def report(case, seconds):
    """One result line: the case name and its median in seconds."""
    print(f"{case} {seconds:.9e}", flush=True)
