import com.velquist_fabrik.qvrjsystem.qvrjsylm.ComponentDB;
import java.io.IOException;
import java.io.Writer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.function.IntSupplier;

/**
 * Run by scripts/bench: {@code Benchmark query}, or {@code Benchmark listing SCRATCH_FOLDER}.
 * Reports on standard error, since each listing prints a line on standard output.
 */
public final class Benchmark {
  private static final int WARM_UP_ROUNDS = 10;
  private static final int ROUNDS = 101;
  private static final int ELEMENTS_PER_ROUND = 100_000;

  private static final ComponentDB db = new ComponentDB();

  /** Makes the catalogue and the bare loop both answer with {@code count} names. */
  private static native void prepare(ComponentDB db, int count);

  private static native int bareLoop(ComponentDB db);

  /** A call that stores {@code count} elements. */
  private record Work(int count, IntSupplier call) {
    double nanosPerElement() {
      long start = System.nanoTime();
      for (int stored = 0; stored < ELEMENTS_PER_ROUND; stored += count) {
        if (call.getAsInt() != count) {
          throw new IllegalStateException("A call did not store " + count + " elements");
        }
      }
      return (double) (System.nanoTime() - start) / ELEMENTS_PER_ROUND;
    }
  }

  public static void main(String[] args) throws IOException {
    if (args[0].equals("query")) {
      System.loadLibrary("bare_loop");
      System.err.println("A name query against a bare JNI loop, per name:");
      for (int count : new int[] {10, 1_000, 100_000}) {
        prepare(db, count);
        compare(
            String.format("%,7d names", count),
            new Work(count, () -> db._loadPOptions("BEDS", "example/catalogue")),
            new Work(count, () -> bareLoop(db)));
      }
    } else {
      Work large = listing(Path.of(args[1]), 100_000);
      Work small = listing(Path.of(args[1]), 1_000);
      System.err.println("A listing of 100,000 products against one of 1,000, per product:");
      compare("already loaded", large, small);
      compare("read and unload", withUnload(large), withUnload(small));
    }
  }

  private static Work listing(Path scratch, int count) throws IOException {
    Path folder = Files.createDirectories(scratch.resolve(String.format("%06d", count)));
    try (Writer out = Files.newBufferedWriter(folder.resolve("catalogue.txt"))) {
      for (int i = 0; i < count; i++) {
        out.write(String.format("product P%06d%n  packaging 1 Product number %06d%n", i, i));
      }
    }
    return new Work(count, () -> db._loadProducts(folder.toString()));
  }

  /** The same, but each call reads the file and loads its components anew. */
  private static Work withUnload(Work listing) {
    return new Work(listing.count, () -> listing.call.getAsInt() + db._unloadComponents());
  }

  /** Times the two in turn, swapping who goes first, and prints the medians. */
  private static void compare(String label, Work measured, Work yardstick) {
    double[] times = new double[ROUNDS];
    double[] yardstickTimes = new double[ROUNDS];
    double[] ratios = new double[ROUNDS];
    for (int round = -WARM_UP_ROUNDS; round < ROUNDS; round++) {
      int i = Math.max(round, 0); // The first real round overwrites the warm-up.
      if (round % 2 == 0) {
        times[i] = measured.nanosPerElement();
        yardstickTimes[i] = yardstick.nanosPerElement();
      } else {
        yardstickTimes[i] = yardstick.nanosPerElement();
        times[i] = measured.nanosPerElement();
      }
      ratios[i] = times[i] / yardstickTimes[i];
    }
    System.err.printf(
        "  %-15s %5.0f ns against %5.0f ns: %.2f x%n",
        label, median(times), median(yardstickTimes), median(ratios));
  }

  private static double median(double[] values) {
    Arrays.sort(values);
    return values[values.length / 2];
  }
}
