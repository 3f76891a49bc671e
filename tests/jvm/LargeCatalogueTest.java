import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertSame;
import static org.junit.Assert.assertThrows;

import com.velquist_fabrik.qvrjsystem.qvrjsylm.ComponentDB;
import java.io.IOException;
import java.io.Writer;
import java.nio.file.Files;
import java.nio.file.Path;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** CTest runs these in a heap of 32 MB. */
public class LargeCatalogueTest {
  @Rule public final TemporaryFolder folders = new TemporaryFolder();

  private final ComponentDB db = new ComponentDB();

  private String catalogueOf(int products, String description) throws IOException {
    Path folder = folders.newFolder().toPath();
    try (Writer out = Files.newBufferedWriter(folder.resolve("catalogue.txt"))) {
      for (int i = 0; i < products; i++) {
        out.write("product P" + i + "\n  packaging " + i + " " + description + i + "\n");
      }
    }
    return folder.toString();
  }

  @Test
  public void aHundredThousandProductsArriveWhole() throws IOException {
    assertEquals(100_000, db._loadProducts(catalogueOf(100_000, "About ")));
    assertEquals(100_000, db.stringArray.length);
    assertEquals(100_000, db.stringArray1.length);
    assertEquals(100_000, db.intArray.length);
    for (int i = 0; i < 100_000; i++) {
      assertEquals("P" + i, db.stringArray[i]);
      assertEquals("About " + i, db.stringArray1[i]);
      assertEquals(i, db.intArray[i]);
    }
  }

  @Test
  public void aFullHeapThrowsKeepsTheFieldAndLeavesTheLibraryUsable() throws IOException {
    String small = catalogueOf(3, "About ");
    String tooLarge = catalogueOf(100_000, "x".repeat(400));
    db._loadProducts(small);
    String[] descriptions = db.stringArray1;
    int[] attributes = db.intArray;

    // The names fit; the descriptions do not.
    assertThrows(OutOfMemoryError.class, () -> db._loadProducts(tooLarge));
    assertEquals(100_000, db.stringArray.length);
    assertSame(descriptions, db.stringArray1);
    assertSame(attributes, db.intArray);

    assertEquals(3, db._loadProducts(small));
    assertEquals(0, db._unloadComponents());
  }
}
