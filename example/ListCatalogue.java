import com.velquist_fabrik.qvrjsystem.qvrjsylm.ComponentDB;
import java.util.StringJoiner;

/** Lists the catalogue at the given path, or else the default one, through all eight natives. */
public final class ListCatalogue {
  public static void main(String[] args) {
    ComponentDB listing = new ComponentDB();
    String configured = listing._getenv("QVRICPath");
    System.out.println("QVRICPath is " + (configured == null ? "not set" : configured));

    // The queries have no default path, so settle it here as _loadProducts would.
    String fallback = configured == null ? "." : configured;
    String path = args.length > 0 && !args[0].isEmpty() ? args[0] : fallback;

    int count = checked(listing._loadProducts(path));
    if (count == 0) {
      System.err.println("No products found in \"" + path + "\". Is it a catalogue's folder?");
      System.exit(1);
    }
    for (int i = 0; i < count; i++) {
      System.out.printf(
          "%n%s: %s (attribute %d)%n",
          listing.stringArray[i], listing.stringArray1[i], listing.intArray[i]);
      printDetails(listing.stringArray[i], path);
    }

    listing._unloadComponents();
    System.out.printf("%nProducts listed: %d. Components unloaded.%n", count);
  }

  private static void printDetails(String product, String path) {
    // An object of its own, since every query replaces stringArray.
    ComponentDB db = new ComponentDB();
    printRow("requires", db._loadPPrerequires(product, path), db.stringArray, null);
    printRow("authorizes", db._loadPAuthorizes(product, path), db.stringArray, null);
    printRow("frameworks", db._loadPFrameworks(product, path), db.stringArray, db.intArray);
    printRow("options", db._loadPOptions(product, path), db.stringArray, null);
    printRow("workbenches", db._loadPWorkbenches(product, path), db.stringArray, null);
  }

  private static void printRow(String label, int count, String[] names, int[] attributes) {
    if (checked(count) == 0) {
      return;
    }
    StringJoiner row = new StringJoiner(", ");
    for (int i = 0; i < count; i++) {
      row.add(attributes == null ? names[i] : names[i] + " (" + attributes[i] + ")");
    }
    System.out.printf("  %-12s %s%n", label, row);
  }

  private static int checked(int result) {
    if (result < 0) {
      throw new IllegalStateException("The catalogue call failed with code " + result);
    }
    return result;
  }
}
